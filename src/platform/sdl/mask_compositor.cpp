/*
 * Cuts a sprite by masks in offscreen passes, then lays the result on the frame with two blends.
 * composite() secures the targets, has the callbacks paint the coverage and its complement, and
 * builds from them the light to add and the share of the frame to keep. The targets stay allocated
 * between calls, so each pass repaints its area before drawing.
 */
#include "platform/sdl/mask_compositor.h"

#include <algorithm>

namespace nestling {

MaskCompositor::~MaskCompositor() { release(); }

void MaskCompositor::release() {
    for (SDL_Texture*& t : targets_) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
    width_ = height_ = 0;
}

bool MaskCompositor::available() { return SDL_RenderTargetSupported(renderer_) == SDL_TRUE; }

bool MaskCompositor::ensure_targets(int width, int height) {
    // Targets may exceed the box, which is why composite() works within area. Each side grows
    // separately: 100x50 followed by 50x100 gives 100x100.
    if (width <= width_ && height <= height_ && targets_[0]) return true;
    const int w = std::max(width, width_), h = std::max(height, height_);
    release();
    for (SDL_Texture*& t : targets_) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!t) {
            // All four targets exist or none does, so testing targets_[0] is enough above.
            release();
            return false;
        }
    }
    width_ = w;
    height_ = h;
    return true;
}

// Switches to a scratch target and paints the area an opaque grey.
void MaskCompositor::begin(SDL_Texture* target, const SDL_Rect& area, Uint8 grey) {
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Opaque alpha matters because additive blending scales the source by its alpha.
    SDL_SetRenderDrawColor(renderer_, grey, grey, grey, 255);
    SDL_RenderFillRect(renderer_, &area);
}

void MaskCompositor::copy(SDL_Texture* t, SDL_BlendMode mode, const SDL_Rect& from,
                          const SDL_Rect& to) {
    SDL_SetTextureBlendMode(t, mode);
    SDL_RenderCopy(renderer_, t, &from, &to);
}

void MaskCompositor::composite(
    const SDL_Rect& box, bool visible_inside, const SDL_Rect& frame_clip,
    const std::function<void(SDL_Point origin, bool shadow)>& draw_sprite,
    const std::function<void(SDL_Point origin, Uint8 grey)>& draw_masks) {
    if (box.w <= 0 || box.h <= 0) return;
    SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
    if (!ensure_targets(box.w, box.h)) return;
    const SDL_Point origin{box.x, box.y};
    const SDL_Rect area{0, 0, box.w, box.h};

    begin(targets_[K], area, 0);
    draw_masks(origin, 255);
    begin(targets_[Kc], area, 255);
    draw_masks(origin, 0);
    SDL_Texture* cover = targets_[visible_inside ? K : Kc];
    SDL_Texture* uncover = targets_[visible_inside ? Kc : K];

    begin(targets_[S], area, 0);
    draw_sprite(origin, false);
    copy(cover, SDL_BLENDMODE_MOD, area, area);

    begin(targets_[D], area, 255);
    draw_sprite(origin, true);
    copy(cover, SDL_BLENDMODE_MOD, area, area);
    // With a and m both 0.5, the modulated shadow is 0.25 and the complement adds 0.5, giving 0.75
    // = 1 - a m.
    copy(uncover, SDL_BLENDMODE_ADD, area, area);

    SDL_SetRenderTarget(renderer_, frame);
    SDL_RenderSetClipRect(renderer_, &frame_clip);
    // Modulate before adding, or the sprite's own light would be darkened too.
    copy(targets_[D], SDL_BLENDMODE_MOD, area, box);
    copy(targets_[S], SDL_BLENDMODE_ADD, area, box);
}

}  // namespace nestling
