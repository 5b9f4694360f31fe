/*
 * Answers as a sound device would without one: each source has a channel holding when its clip
 * began and how long it lasts, and is_playing() compares that with the real clock. A new play
 * overwrites the source's channel, while the list of plays grows until clear(), which leaves the
 * channels alone.
 */
#include "platform/headless/recording_audio.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/audio/wav_info.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

namespace nestling {

RecordingAudio::RecordingAudio(const Time& time, Resolver resolve, Log* log)
    : time_(time), resolve_(std::move(resolve)), log_(log) {}

float RecordingAudio::length_of(const std::string& clip) {
    // Known by file: a voice line's file changes with the language.
    const std::string file = resolve_ ? resolve_(clip) : std::string();
    // Without a resolved file the clip's own name is the key, so unresolved clips do not share one
    // entry.
    const std::string& key = file.empty() ? clip : file;
    if (auto it = lengths_.find(key); it != lengths_.end()) return it->second;
    float seconds = kUnknownSeconds;
    if (resolve_) {
        if (auto s = wav_seconds(file))
            seconds = *s;
        else if (log_)
            log_->warn("sound \"" + clip + "\" not found (" + file + ")");
    }
    // The fallback length is stored as well, which is what keeps the warning to one per key.
    lengths_.emplace(key, seconds);
    return seconds;
}

void RecordingAudio::play(const AudioSource& source, const std::string& clip, bool loop) {
    channels_[&source] = {time_.real_clock(), length_of(clip), loop, false};
    played_.push_back(
        {clip, source.object().name, time_.tick_count(), loop, output_volume() > 0.0f});
}

void RecordingAudio::stop(const AudioSource& source) {
    if (auto it = channels_.find(&source); it != channels_.end()) it->second.stopped = true;
}

bool RecordingAudio::is_playing(const AudioSource& source) const {
    auto it = channels_.find(&source);
    if (it == channels_.end() || it->second.stopped) return false;
    const Channel& c = it->second;
    return c.loop || time_.real_clock() - c.started < static_cast<double>(c.seconds);
}

// Channels are keyed by address, so an entry left behind could be taken for a later source at the
// same address.
void RecordingAudio::release(const AudioSource& source) { channels_.erase(&source); }

int RecordingAudio::play_count(const std::string& clip) const {
    return static_cast<int>(std::count_if(played_.begin(), played_.end(),
                                          [&](const PlayedSound& p) { return p.clip == clip; }));
}

}  // namespace nestling
