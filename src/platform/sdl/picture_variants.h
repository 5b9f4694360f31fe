#pragma once
// Tinted, mirrored and resized copies of pictures for SDL's software renderer, where a
// colour-modulated, flipped or scaled copy takes a slow generic path (2 to 8 ns a pixel, against
// under 1 for a plain one). A picture drawn upright with the same tint, mirroring and size on
// screen in two frames in a row gets a copy of its own with them applied (scaled as the renderer
// scales, bilinearly), which the frame then draws as a plain copy, its alpha still modulated: a
// greyed button, a mirrored character or a picture shown at another size than it is held
// costs a copy. A look that changes every frame (a colour tween, a scale pop) is drawn the slow
// way rather than copied anew each frame, and a resized copy not drawn in the last frames goes
// at once (a breathing picture would otherwise leave one behind for each size it passes).
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/sdl/picture_pixels.h"
#include "platform/sdl/texture_cache.h"

namespace nestling {

class PictureVariants {
public:
    PictureVariants(SDL_Renderer* renderer, PicturePixels& pixels)
        : renderer_(renderer), pixels_(pixels) {}
    ~PictureVariants();
    PictureVariants(const PictureVariants&) = delete;
    PictureVariants& operator=(const PictureVariants&) = delete;

    // `picture` times the tint's colour (its alpha is not applied), mirrored as asked, `width`
    // by `height` pixels: nullptr while it has not been asked for in the last frame too, or
    // cannot be made. `repainted` when the picture's pixels changed since its last frame: its
    // copies are dropped.
    const Picture* variant(const Picture& picture, SDL_Color tint, bool flip_x, bool flip_y,
                           int width, int height, bool repainted, const SDL_Rect& clip);

    // Forgets what was not asked for a while: call once a frame.
    void end_frame();
    void release();

private:
    // Frames a resized copy stays unasked for.
    static constexpr int kKeepResized = 2;
    // Picture, tint (RGB), flips, size.
    using Key = std::tuple<const Picture*, Uint32, int, int, int>;
    struct Variant {
        SDL_Texture* source = nullptr;  // the picture's texture, to tell a new one at its address
        Picture picture;                // no texture until asked for in two frames in a row
        bool resized = false;           // not at the picture's own size
        std::uint64_t last_asked = 0;
    };
    bool make(Variant& v, const Picture& picture, SDL_Color tint, bool flip_x, bool flip_y,
              int width, int height, const SDL_Rect& clip);

    SDL_Renderer* renderer_;
    PicturePixels& pixels_;
    std::uint64_t frame_ = 1;  // 0 is never a frame: last_asked 0 is "never asked"
    std::map<Key, Variant> variants_;
};

}  // namespace nestling
