/*
 * Keeps one opaque texture per RGB value and leaves translucency to the alpha mod, so one picture
 * serves a colour at every alpha. fill() makes or enlarges it and stamps it with the frame count,
 * which end_frame() advances to find stale ones.
 */
#include "platform/sdl/translucent_fills.h"

#include <algorithm>
#include <vector>

namespace nestling {
namespace {

// Pictures are made a little larger than asked, so that a panel that grows as it opens does
// not make a new one every frame.
constexpr int kSizeStep = 64;

int rounded_up(int v) { return (v + kSizeStep - 1) / kSizeStep * kSizeStep; }

}  // namespace

TranslucentFills::~TranslucentFills() { release(); }

void TranslucentFills::release() {
    for (auto& [rgb, s] : solids_) SDL_DestroyTexture(s.texture);
    solids_.clear();
}

void TranslucentFills::end_frame() {
    ++frame_;
    for (auto it = solids_.begin(); it != solids_.end();) {
        if (frame_ - it->second.last_used > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = solids_.erase(it);
        } else {
            ++it;
        }
    }
}

bool TranslucentFills::fill(const SDL_Rect& r, SDL_Color colour) {
    const Uint32 rgb = Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b;
    Solid& s = solids_[rgb];
    if (s.width < r.w || s.height < r.h) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        // The larger of old and new on each side: 640 by 64, then 64 by 640, gives 640 by 640,
        // which fits both.
        const int w = rounded_up(std::max(r.w, s.width)), h = rounded_up(std::max(r.h, s.height));
        s = {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h),
             w, h};
        if (!s.texture) {
            // Left in the map, an entry with a size but no texture would pass the size test next
            // time.
            solids_.erase(rgb);
            return false;
        }
        const std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                                         0xff000000u | rgb);
        SDL_UpdateTexture(s.texture, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    }
    s.last_used = frame_;
    SDL_SetTextureAlphaMod(s.texture, colour.a);
    // As large as the target, so the copy is not scaled when the texture is larger.
    const SDL_Rect part{0, 0, r.w, r.h};
    return SDL_RenderCopy(renderer_, s.texture, &part, &r) == 0;
}

}  // namespace nestling
