#pragma once
// The sound service: plays clips, named by resource path ("sounds/pop"), each AudioSource on a
// channel of its own. Playing on a channel replaces what it was playing, from the start.
//
// Volume: a master volume (the game's sound switch, 0 or 1 for the whole run) and a mute for
// the run (--mute). Silenced sounds still play: at volume 0 a clip runs its length, reads as
// playing and is recorded as played; only what reaches the speaker changes. The game then
// behaves the same with the sound off, as on a phone with its volume down.
//
// Sound runs on the real clock: time scale 0 pauses the game, not its sounds.
//
// Sources release their channels when torn down, the engine's last ones in its destructor: the
// service must outlive the engine, or be taken out of Services before it goes.
#include <string>

#include "platform/core/math.h"

namespace nestling {

class AudioSource;

class Audio {
public:
    virtual ~Audio() = default;

    // A clip that cannot be found is one log line (the first time) and silence.
    virtual void play(const AudioSource& source, const std::string& clip, bool loop) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual bool is_playing(const AudioSource& source) const = 0;
    // The source is going away; its channel is free for another.
    virtual void release(const AudioSource& source) = 0;

    float master_volume() const { return master_; }
    void set_master_volume(float v) {
        master_ = clamp01(v);
        volume_changed();
    }
    bool muted() const { return muted_; }
    void set_muted(bool on) {
        muted_ = on;
        volume_changed();
    }
    // What reaches the speaker, 0..1.
    float output_volume() const { return muted_ ? 0.0f : master_; }

protected:
    // The backend applies output_volume() to what is playing.
    virtual void volume_changed() {}

private:
    float master_ = 1.0f;
    bool muted_ = false;
};

}  // namespace nestling
