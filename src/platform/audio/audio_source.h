#pragma once
// A sound on an object ("DragSound", "Soapsound"): one clip, played through the Audio service
// on the source's own channel. play() always starts the clip from the beginning, even while it
// is playing (a brush sound restarts at every stroke); scenes that want "unless it is playing"
// ask is_playing() first.
//
// A source that is not active and enabled does not play; switching it off stops it. Without an
// Audio service (bare engines in tests) it is silent and never playing.
#include <string>
#include <utility>

#include "platform/core/behaviour.h"

namespace nestling {

class Audio;

class AudioSource : public Cloneable<AudioSource, Behaviour> {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clip_path, bool looping = false, bool on_start = false)
        : clip(std::move(clip_path)), loop(looping), play_on_start(on_start) {}

    std::string clip;  // resource path
    bool loop = false;
    bool play_on_start = false;  // background music, a ticking clock

    void play();
    void stop();
    bool is_playing() const;

    void start() override;
    void on_disable() override;
    void on_destroy() override;

private:
    Audio* audio() const;
};

}  // namespace nestling
