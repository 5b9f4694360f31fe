#pragma once
// The log. Developer lines (info) are for the maker: never shown to the player and never
// carrying behaviour; they go to the run's log file, and to stderr only when verbose.
// Warnings (warn) are for whoever runs the game (a missing asset, a store that cannot be
// written): they always reach stderr too. A content error (a missing object, child or component
// that content promised) is a warning; it skips the one effect that needed it, and tests fail
// on it.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace nestling {

class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(const std::string& line) const { write(line, false); }
    void warn(const std::string& line) const { write(line, true); }
    void content_error(const std::string& what) {
        ++content_errors_;
        last_content_error_ = what;
        warn("content error: " + what);
    }

    // Every line goes to `sink` instead of stderr and the file; tests collect them.
    void set_sink(Sink sink) { sink_ = std::move(sink); }
    // Developer lines on stderr too.
    void set_verbose(bool verbose) { verbose_ = verbose; }
    // Every line is also appended to `file` (null: none), up to kFileLimit bytes a run, so a
    // long session cannot fill the disk with its log.
    void set_file(std::FILE* file);
    static constexpr long kFileLimit = 1 << 20;

    int content_errors() const { return content_errors_; }
    const std::string& last_content_error() const { return last_content_error_; }

private:
    void write(const std::string& line, bool warning) const;

    Sink sink_;
    bool verbose_ = false;
    std::FILE* file_ = nullptr;  // owned
    mutable long file_bytes_ = 0;
    int content_errors_ = 0;
    std::string last_content_error_;
};

}  // namespace nestling
