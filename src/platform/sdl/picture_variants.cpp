/*
 * Builds tinted, mirrored or resized copies of pictures on the CPU and hands them out as textures.
 * variant() finds or creates the entry for a look, clears a copy made from another texture, and
 * calls make() once the look has been asked for in two frames running. make() takes the pixels
 * from PicturePixels, reworks them and uploads the result. The counter that end_frame() advances
 * decides both when a copy is made and when it is dropped.
 */
#include "platform/sdl/picture_variants.h"

#include <vector>

namespace nestling {
namespace {

// Resets the whole Picture, so that a null texture marks the entry as not made and a second call
// does nothing.
void destroy(Picture& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    p = {};
}

}  // namespace

PictureVariants::~PictureVariants() { release(); }

void PictureVariants::release() {
    for (auto& [key, v] : variants_) destroy(v.picture);
    variants_.clear();
}

void PictureVariants::end_frame() {
    ++frame_;
    for (auto it = variants_.begin(); it != variants_.end();) {
        // A resized copy last asked for in frame 10 goes when the counter reaches 13 (13 - 10 >
        // 2). An entry whose copy was never made has `resized` false and gets the longer stay.
        const int keep = it->second.resized ? kKeepResized : PicturePixels::kKeepFrames;
        if (frame_ - it->second.last_asked > static_cast<std::uint64_t>(keep)) {
            destroy(it->second.picture);
            it = variants_.erase(it);
        } else {
            ++it;
        }
    }
}

const Picture* PictureVariants::variant(const Picture& picture, SDL_Color tint, bool flip_x,
                                        bool flip_y, int width, int height, bool repainted,
                                        const SDL_Rect& clip) {
    if (width <= 0 || height <= 0) return nullptr;
    if (repainted) {
        // Keys sort by picture first and their other fields are never below 0, so this starts at
        // the picture's first entry and walks through all its looks.
        for (auto it = variants_.lower_bound({&picture, 0, 0, 0, 0});
             it != variants_.end() && std::get<0>(it->first) == &picture;) {
            destroy(it->second.picture);
            it = variants_.erase(it);
        }
        return nullptr;
    }
    const Uint32 rgb = Uint32{tint.r} << 16 | Uint32{tint.g} << 8 | tint.b;
    Variant& v = variants_[{&picture, rgb, (flip_x ? 1 : 0) | (flip_y ? 2 : 0), width, height}];
    if (v.source != picture.texture) {  // new, or a new picture at a freed one's address
        destroy(v.picture);
        v.source = picture.texture;
        v.last_asked = 0;
    }
    // Asked for in frames 7 and 8, a copy is made in 8 (7 + 1 == 8). Without the test for 0, a
    // first request in frame 1 would pass for a second one.
    const bool asked_last_frame = v.last_asked != 0 && v.last_asked + 1 == frame_;
    v.last_asked = frame_;
    if (v.picture.texture) return &v.picture;
    if (!asked_last_frame || !make(v, picture, tint, flip_x, flip_y, width, height, clip))
        return nullptr;
    return &v.picture;
}

// Each channel times the tint's, in whole steps of 1/255 as SDL's own modulation rounds.
bool PictureVariants::make(Variant& v, const Picture& picture, SDL_Color tint, bool flip_x,
                           bool flip_y, int width, int height, const SDL_Rect& clip) {
    const PicturePixels::Pixels* p = pixels_.of(picture, false, clip);
    if (!p) return false;
    const int w = p->width, h = p->height;
    std::vector<Uint32> out(p->argb.size());
    for (int y = 0; y < h; ++y) {
        const Uint32* from =
            p->argb.data() + static_cast<std::ptrdiff_t>(flip_y ? h - 1 - y : y) * w;
        Uint32* to = out.data() + static_cast<std::ptrdiff_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            const Uint32 c = from[flip_x ? w - 1 - x : x];
            // A channel of 200 under a tint of 128 becomes 200 * 128 / 255 = 100.
            const Uint32 red = ((c >> 16) & 0xffu) * tint.r / 255;
            const Uint32 green = ((c >> 8) & 0xffu) * tint.g / 255;
            const Uint32 blue = (c & 0xffu) * tint.b / 255;
            to[x] = (c & 0xff000000u) | red << 16 | green << 8 | blue;
        }
    }
    if (width != w || height != h) {
        // The renderer's own bilinear stretch, as its scaled copies make.
        std::vector<Uint32> resized(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
        // Both surfaces borrow the vectors' memory, so freeing them leaves the pixels in place.
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4,
                                                               SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(resized.data(), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_ARGB8888);
        const bool stretched = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
        if (!stretched) return false;
        out = std::move(resized);
    }
    // An opaque picture stays one, in the window's format: drawn at full alpha it is a copy.
    const Uint32 format = picture.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return false;
    SDL_UpdateTexture(t, nullptr, out.data(), width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // This copies the source's texture pointer too. It has to be replaced before anything calls
    // destroy() on the entry, which would free the picture's own texture.
    v.picture = picture;  // the part of its baked picture it holds
    v.picture.texture = t;
    v.picture.width = width;
    v.picture.height = height;
    v.resized = width != w || height != h;
    v.picture.bottom_up = false;  // its rows are as drawn, mirrored or not
    return true;
}

}  // namespace nestling
