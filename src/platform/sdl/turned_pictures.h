#pragma once
// Turned pictures for SDL's software renderer. There a textured triangle costs 15 to 30 ns a
// pixel (two 64-bit divisions and a generic blend for each), while a picture with per-pixel
// alpha copied at its own size costs well under 1 ns. A turned picture is therefore resampled
// here into a picture as large as its box on screen, tint and alpha applied, and that is
// copied. Each pixel takes the texel under its centre, as the triangles do, so a turned sprite
// looks as it did (its edges may sit a pixel apart: the triangles snap corners to whole pixels).
//
// The picture's own pixels are read back from its texture once and kept while it is drawn
// turned. What a drawable drew is kept for its next frame: a prop resting at an angle is
// resampled once and then only copied. Renderers with a GPU draw triangles at no such cost and
// do not use this.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/math.h"
#include "platform/sdl/texture_cache.h"

namespace nestling {

class TurnedPictures {
public:
    explicit TurnedPictures(SDL_Renderer* renderer);
    ~TurnedPictures();
    TurnedPictures(const TurnedPictures&) = delete;
    TurnedPictures& operator=(const TurnedPictures&) = delete;

    // Whether the renderer is SDL's software one, where this pays.
    bool wanted() const { return wanted_; }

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

    // Frames after which what was not drawn is forgotten: fewer than a text picture lives
    // unused (TextCache::kKeepFrames), so that a picture freed and another made at its address
    // can never be taken for it.
    static constexpr int kKeepFrames = 60;

private:
    struct Pixels {
        SDL_Texture* texture = nullptr;  // the picture's, to tell a new picture at its address
        std::vector<Uint32> argb;        // rows as stored in the texture
        std::uint64_t version = 0;       // which reading: a repainted picture is read again
        std::uint64_t last_used = 0;
    };
    // What a result was drawn from: the same inputs give the same pixels.
    struct Inputs {
        const Pixels* pixels = nullptr;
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
    // Reads the pixels back when they are not kept yet; the frame's target and `clip` are the
    // renderer's again afterwards.
    const Pixels* pixels_of(const Picture& picture, bool repainted, const SDL_Rect& clip);
    bool fit(Result& r, int w, int h);
    static void resample(const Pixels& source, const Picture& picture, Rect local,
                         const Affine2& to_pixels, SDL_Color colour, const SDL_Rect& box,
                         Uint32* out, int pitch);

    SDL_Renderer* renderer_;
    bool wanted_ = false;
    std::uint64_t frame_ = 0;
    std::uint64_t reads_ = 0;
    std::map<const Picture*, Pixels> pixels_;
    std::map<const void*, Result> results_;
    Result scratch_;  // for drawings without an owner
};

}  // namespace nestling
