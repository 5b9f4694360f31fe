#pragma once
// Turned pictures for SDL's software renderer. There a textured triangle costs 15 to 30 ns a
// pixel (two 64-bit divisions and a generic blend for each), while a picture with per-pixel
// alpha copied at its own size costs well under 1 ns. A turned picture is therefore resampled
// here into a picture as large as its box on screen, tint and alpha applied, and that is
// copied. Each pixel takes the texel under its centre, as the triangles do, so a turned sprite
// looks as it did (its edges may sit a pixel apart: the triangles snap corners to whole pixels).
//
// The picture's own pixels are read back from its texture once (picture_pixels.h). What a
// drawable drew is kept for its next frame: a prop resting at an angle is
// resampled once and then only copied. Renderers with a GPU draw triangles at no such cost and
// do not use this.
#include <SDL.h>

#include <cstdint>
#include <map>

#include "platform/core/math.h"
#include "platform/sdl/picture_pixels.h"
#include "platform/sdl/texture_cache.h"

namespace nestling {

class TurnedPictures {
public:
    TurnedPictures(SDL_Renderer* renderer, PicturePixels& pixels)
        : renderer_(renderer), pixels_(pixels) {}
    ~TurnedPictures();
    TurnedPictures(const TurnedPictures&) = delete;
    TurnedPictures& operator=(const TurnedPictures&) = delete;

    // Draws `picture` spread over the local rectangle `local`, which `to_pixels` maps to output
    // pixels, tinted by `colour`, within `clip`. `repainted` when the picture's pixels changed
    // since it was last drawn (they must not change otherwise). `owner` (nullptr for none) keeps
    // the result for its next frame. False when it cannot be drawn this way; then nothing was.
    bool draw(const void* owner, const Picture& picture, bool repainted, Rect local,
              const Affine2& to_pixels, SDL_Color colour, const SDL_Rect& clip);

    // Forgets what was not drawn for a while: call once a frame.
    void end_frame();
    // Frees everything (at a scene change, when the pictures go).
    void release();

private:
    // What a result was drawn from: the same inputs give the same pixels.
    struct Inputs {
        const PicturePixels::Pixels* pixels = nullptr;
        std::uint64_t version = 0;
        Rect local{};
        Affine2 to_pixels{};
        Uint32 colour = 0;
        SDL_Rect box{};
    };
    static bool same(const Inputs& a, const Inputs& b);
    struct Result {
        SDL_Texture* texture = nullptr;  // streaming ARGB, at least as large as the box
        int width = 0, height = 0;
        Inputs inputs;
        bool drawn = false;
        std::uint64_t last_used = 0;
    };
    bool fit(Result& r, int w, int h);
    static void resample(const PicturePixels::Pixels& source, const Picture& picture, Rect local,
                         const Affine2& to_pixels, SDL_Color colour, const SDL_Rect& box,
                         Uint32* out, int pitch);

    SDL_Renderer* renderer_;
    PicturePixels& pixels_;
    std::uint64_t frame_ = 0;
    std::map<const void*, Result> results_;
    Result scratch_;  // for drawings without an owner
};

}  // namespace nestling
