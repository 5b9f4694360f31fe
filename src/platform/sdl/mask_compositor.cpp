#include "platform/sdl/mask_compositor.h"

namespace nestling {

MaskCompositor::~MaskCompositor() {
    for (SDL_Texture* t : targets_)
        if (t) SDL_DestroyTexture(t);
}

bool MaskCompositor::available() { return SDL_RenderTargetSupported(renderer_) == SDL_TRUE; }

bool MaskCompositor::ensure_targets(int width, int height) {
    if (width == width_ && height == height_ && targets_[0]) return true;
    for (SDL_Texture*& t : targets_) {
        if (t) SDL_DestroyTexture(t);
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                              height);
        if (!t) return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

// Switches to a scratch target and paints the box an opaque grey.
void MaskCompositor::begin(SDL_Texture* target, const SDL_Rect& box, Uint8 grey) {
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, &box);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, grey, grey, grey, 255);
    SDL_RenderFillRect(renderer_, &box);
}

void MaskCompositor::copy(SDL_Texture* t, SDL_BlendMode mode, const SDL_Rect& box) {
    SDL_SetTextureBlendMode(t, mode);
    SDL_RenderCopy(renderer_, t, &box, &box);
}

void MaskCompositor::composite(const SDL_Rect& box, bool visible_inside, const SDL_Rect& frame_clip,
                               const std::function<void(bool shadow)>& draw_sprite,
                               const std::function<void(Uint8 grey)>& draw_masks) {
    SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (box.w <= 0 || box.h <= 0 || !ensure_targets(w, h)) return;

    begin(targets_[K], box, 0);
    draw_masks(255);
    begin(targets_[Kc], box, 255);
    draw_masks(0);
    SDL_Texture* cover = targets_[visible_inside ? K : Kc];
    SDL_Texture* uncover = targets_[visible_inside ? Kc : K];

    begin(targets_[S], box, 0);
    draw_sprite(false);
    copy(cover, SDL_BLENDMODE_MOD, box);

    begin(targets_[D], box, 255);
    draw_sprite(true);
    copy(cover, SDL_BLENDMODE_MOD, box);
    copy(uncover, SDL_BLENDMODE_ADD, box);

    SDL_SetRenderTarget(renderer_, frame);
    SDL_RenderSetClipRect(renderer_, &frame_clip);
    copy(targets_[D], SDL_BLENDMODE_MOD, box);
    copy(targets_[S], SDL_BLENDMODE_ADD, box);
}

}  // namespace nestling
