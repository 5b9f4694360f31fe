#pragma once
// The sound service of headless runs and tests: plays nothing and records every play. It knows
// how long a clip lasts from its WAV header, when a resolver names a file that exists, so that
// is_playing() turns false when the clip would have ended; any other clip lasts one second.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.h"

namespace nestling {

class Log;
class Time;

struct PlayedSound {
    std::string clip;
    std::string source;  // the name of the source's object
    std::uint64_t tick;  // Time::tick_count() when it started
    bool loop;
    bool audible;  // false when played with the master volume at 0 or the run muted
};

class RecordingAudio : public Audio {
public:
    using Resolver = std::function<std::string(const std::string& resource_path)>;
    static constexpr float kUnknownSeconds = 1.0f;

    // With a resolver and a log, a clip whose file is missing is reported once, as the real
    // backend does.
    explicit RecordingAudio(const Time& time, Resolver resolve = {}, Log* log = nullptr);

    void play(const AudioSource& source, const std::string& clip, bool loop) override;
    void stop(const AudioSource& source) override;
    bool is_playing(const AudioSource& source) const override;
    void release(const AudioSource& source) override;

    // Every play so far, oldest first.
    const std::vector<PlayedSound>& played() const { return played_; }
    int play_count(const std::string& clip) const;
    void clear() { played_.clear(); }

private:
    struct Channel {
        double started;  // real clock, seconds
        float seconds;
        bool loop;
        bool stopped;
    };
    float length_of(const std::string& clip);

    const Time& time_;
    Resolver resolve_;
    Log* log_;
    std::vector<PlayedSound> played_;
    std::unordered_map<const AudioSource*, Channel> channels_;
    std::unordered_map<std::string, float> lengths_;  // seconds per file, read once
};

}  // namespace nestling
