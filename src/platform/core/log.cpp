/*
 * Sends each line to the sink alone when one is set, else to stderr and the owned file as they
 * apply.
 */
#include "platform/core/log.h"

namespace nestling {

Log::Log() = default;

Log::~Log() { set_file(nullptr); }

void Log::set_file(std::FILE* file) {
    if (file_) std::fclose(file_);
    file_ = file;
    file_bytes_ = 0;
}

void Log::write(const std::string& line, bool warning) const {
    if (sink_) return sink_(line);
    if (warning || verbose_) std::fprintf(stderr, "%s\n", line.c_str());
    if (!file_ || file_bytes_ > kFileLimit) return;
    file_bytes_ += static_cast<long>(line.size()) + 1;
    // The line that crosses the limit is replaced by this notice; the count then stays above the
    // limit, so it appears once.
    if (file_bytes_ > kFileLimit)
        std::fputs("(the log of this run stops here: it is full)\n", file_);
    else
        std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
}

}  // namespace nestling
