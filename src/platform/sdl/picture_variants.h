#pragma once
// Tinted and mirrored copies of pictures for SDL's software renderer, where a colour-modulated
// or flipped copy takes a slow generic path (3 to 8 ns a pixel, against under 1 for a plain
// one). A picture drawn upright with the same tint, or mirrored the same way, in two frames in a
// row gets a copy of its own with the tint and the mirroring applied, at its own size, which the
// frame then draws plainly (its alpha still modulated, its scaling as before): a greyed button,
// a tinted backdrop or a mirrored character costs a copy. A tint that changes every frame (a
// colour tween) is drawn the slow way rather than copied anew each frame.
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

    // `picture` times the tint's colour (its alpha is not applied), mirrored as asked: nullptr
    // while it has not been asked for in the last frame too, or cannot be made. `repainted`
    // when the picture's pixels changed since its last frame: its copies are dropped.
    const Picture* variant(const Picture& picture, SDL_Color tint, bool flip_x, bool flip_y,
                           bool repainted, const SDL_Rect& clip);

    // Forgets what was not asked for a while: call once a frame.
    void end_frame();
    void release();

private:
    using Key = std::tuple<const Picture*, Uint32, int>;  // picture, tint (RGB), flips
    struct Variant {
        SDL_Texture* source = nullptr;  // the picture's texture, to tell a new one at its address
        Picture picture;                // no texture until asked for in two frames in a row
        std::uint64_t last_asked = 0;
    };
    bool make(Variant& v, const Picture& picture, SDL_Color tint, bool flip_x, bool flip_y,
              const SDL_Rect& clip);

    SDL_Renderer* renderer_;
    PicturePixels& pixels_;
    std::uint64_t frame_ = 1;  // 0 is never a frame, so a new entry is not "asked last frame"
    std::map<Key, Variant> variants_;
};

}  // namespace nestling
