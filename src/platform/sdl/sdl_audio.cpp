/*
 * Plays clips through SDL_mixer, each source on a channel of its own. play() finds or assigns the
 * channel, takes the clip from the cache or loads it, and starts it there. stop() silences the
 * channel but leaves it assigned; release() hands it back for another source. When the device
 * cannot be opened, open_ stays false and these calls leave the mixer alone.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace nestling {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;  // about 12 ms of latency at 44.1 kHz stereo
constexpr int kFirstChannels = 16;

}  // namespace

SdlAudio::SdlAudio(Resolver resolve, Log& log) : resolve_(std::move(resolve)), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.warn(std::string("no audio device, playing silently: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        log_.warn(std::string("cannot open the audio device, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
}

// Channels are halted before the chunks they play are freed, and the chunks go before the mixer
// closes.
SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::mixer_volume() const {
    return static_cast<int>(std::lround(output_volume() * MIX_MAX_VOLUME));
}

void SdlAudio::volume_changed() {
    if (open_) Mix_Volume(-1, mixer_volume());
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    // Kept by file: a voice line's file changes with the language.
    const std::string file = resolve_ ? resolve_(clip) : std::string();
    const std::string& key = file.empty() ? clip : file;
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* c = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
    if (!c) log_.warn("sound \"" + clip + "\" not found (" + file + "): " + Mix_GetError());
    // A failed load is stored as null too, so later requests neither load nor warn again.
    chunks_.emplace(key, c);
    return c;
}

int SdlAudio::channel_of(const AudioSource& source) {
    if (auto it = channels_.find(&source); it != channels_.end()) return it->second;
    if (free_channels_.empty()) {
        const int before = allocated_;
        // Starts at 16 channels and doubles when all are taken: 16, 32, 64. If the mixer grants no
        // more, the list stays empty and the caller gets -1.
        allocated_ = Mix_AllocateChannels(std::max(kFirstChannels, allocated_ * 2));
        // Highest first, so that back() hands out the lowest new channel.
        for (int ch = allocated_ - 1; ch >= before; --ch) free_channels_.push_back(ch);
        if (free_channels_.empty()) return -1;
    }
    const int ch = free_channels_.back();
    free_channels_.pop_back();
    channels_.emplace(&source, ch);
    return ch;
}

void SdlAudio::play(const AudioSource& source, const std::string& clip, bool loop) {
    if (!open_) return;
    const int ch = channel_of(source);
    if (ch < 0) return;
    Mix_Chunk* c = chunk(clip);
    if (!c) {
        Mix_HaltChannel(ch);  // a clip that cannot be found plays as silence, from the start
        return;
    }
    // Set at each play, since a channel allocated after the last volume change has not had that
    // volume applied.
    Mix_Volume(ch, mixer_volume());
    Mix_PlayChannel(ch, c, loop ? -1 : 0);
}

void SdlAudio::stop(const AudioSource& source) {
    auto it = channels_.find(&source);
    if (open_ && it != channels_.end()) Mix_HaltChannel(it->second);
}

bool SdlAudio::is_playing(const AudioSource& source) const {
    auto it = channels_.find(&source);
    return open_ && it != channels_.end() && Mix_Playing(it->second) != 0;
}

void SdlAudio::release(const AudioSource& source) {
    auto it = channels_.find(&source);
    if (it == channels_.end()) return;
    // Halted before it can be reused, or the next source given this channel could read as playing
    // at once. Sources are known by address, so one must be released before another is made at the
    // same address.
    if (open_) Mix_HaltChannel(it->second);
    free_channels_.push_back(it->second);
    channels_.erase(it);
}

}  // namespace nestling
