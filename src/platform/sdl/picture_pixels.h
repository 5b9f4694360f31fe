#pragma once
// Pictures' pixels read back from their textures, for the frame's work on the CPU where SDL's
// software renderer would take a slow path (turned_pictures.h, picture_variants.h): ARGB8888
// with straight alpha, rows as stored in the texture.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/sdl/texture_cache.h"

namespace nestling {

// Whether the renderer is SDL's software one, which draws only plain copies fast: the frame
// then does on the CPU what it would do slowly.
bool draws_on_cpu(SDL_Renderer* renderer);

// Copies `picture` unblended into `scratch` (a target texture of its size, left the renderer's
// target, its clip cleared) and reads that into `out` (width times height pixels).
bool read_back(SDL_Renderer* renderer, const Picture& picture, SDL_Texture* scratch, Uint32* out);

// The pixels of the pictures the frame works on, read back once and kept while they are used.
class PicturePixels {
public:
    explicit PicturePixels(SDL_Renderer* renderer) : renderer_(renderer) {}
    PicturePixels(const PicturePixels&) = delete;
    PicturePixels& operator=(const PicturePixels&) = delete;

    // Frames after which pixels not asked for are forgotten: fewer than a text picture lives
    // unused (TextCache::kKeepFrames), so that a picture freed and another made at its address
    // can never be taken for it.
    static constexpr int kKeepFrames = 60;

    struct Pixels {
        SDL_Texture* texture = nullptr;  // the picture's, to tell a new picture at its address
        int width = 0, height = 0;
        std::vector<Uint32> argb;
        std::uint64_t version = 0;  // which reading: a repainted picture is read again
        std::uint64_t last_used = 0;
    };
    // The picture's pixels, read again when `repainted` (changed since last asked for); nullptr
    // when they cannot be read. The frame's target and `clip` are the renderer's afterwards.
    const Pixels* of(const Picture& picture, bool repainted, const SDL_Rect& clip);

    void end_frame();
    void release() { pixels_.clear(); }

private:
    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    std::uint64_t reads_ = 0;
    std::map<const Picture*, Pixels> pixels_;
};

}  // namespace nestling
