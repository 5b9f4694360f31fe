#pragma once
// The developer log: lines for the maker, never shown to the player and never carrying
// behaviour. A content error (a missing object, child or component that content promised) is a
// line too; it skips the one effect that needed it, and tests fail on it.
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace nestling {

class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    void info(const std::string& line) const {
        if (sink_) sink_(line);
        else std::fprintf(stderr, "%s\n", line.c_str());
    }
    void content_error(const std::string& what) {
        ++content_errors_;
        last_content_error_ = what;
        info("content error: " + what);
    }
    // Replaces where lines go (stderr by default); tests collect them.
    void set_sink(Sink sink) { sink_ = std::move(sink); }
    int content_errors() const { return content_errors_; }
    const std::string& last_content_error() const { return last_content_error_; }

private:
    Sink sink_;
    int content_errors_ = 0;
    std::string last_content_error_;
};

}  // namespace nestling
