#pragma once
// The sound service of the desktop game, on SDL_mixer: opens the audio device, loads WAV files
// by resource path through a resolver, keeps each loaded clip for the run, and gives every
// AudioSource a mixer channel of its own, so that is_playing() is that channel's state.
//
// Without an audio device the game runs silent: one log line, and nothing reads as playing.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace nestling {

class Log;

class SdlAudio : public Audio {
public:
    using Resolver = std::function<std::string(const std::string& resource_path)>;

    SdlAudio(Resolver resolve, Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool device_open() const { return open_; }

    void play(const AudioSource& source, const std::string& clip, bool loop) override;
    void stop(const AudioSource& source) override;
    bool is_playing(const AudioSource& source) const override;
    void release(const AudioSource& source) override;

private:
    void volume_changed() override;
    int mixer_volume() const;
    // The loaded clip; nullptr for one that cannot be loaded (reported the first time).
    Mix_Chunk* chunk(const std::string& clip);
    int channel_of(const AudioSource& source);

    Resolver resolve_;
    Log& log_;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<const AudioSource*, int> channels_;
    std::vector<int> free_channels_;
    int allocated_ = 0;
};

}  // namespace nestling
