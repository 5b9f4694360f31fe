/*
 * Reads textures back into CPU memory and caches the pixels by picture. of() returns a cached copy
 * while it still fits, or else renders the picture into a temporary target, reads that and
 * restores the caller's target and clip. end_frame() advances the frame count that ages the
 * entries and drops those unused for too long.
 */
#include "platform/sdl/picture_pixels.h"

namespace nestling {

bool draws_on_cpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           SDL_RenderTargetSupported(renderer) == SDL_TRUE;
}

bool read_back(SDL_Renderer* renderer, const Picture& picture, SDL_Texture* scratch, Uint32* out) {
    const SDL_Rect all{0, 0, picture.width, picture.height};
    // The scratch is left as the target, so the caller has to save its own beforehand and set it
    // again.
    SDL_SetRenderTarget(renderer, scratch);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Texture* t = picture.texture;
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    // Without blending the texture's alpha arrives unchanged, and whatever the scratch held before
    // does not show through.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, t, nullptr, &all);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_ARGB8888, out, all.w * 4) == 0;
}

const PicturePixels::Pixels* PicturePixels::of(const Picture& picture, bool repainted,
                                               const SDL_Rect& clip) {
    auto it = pixels_.find(&picture);
    // The key is only an address, so the texture and size are checked as well.
    if (it != pixels_.end() && !repainted && it->second.texture == picture.texture &&
        it->second.width == picture.width && it->second.height == picture.height) {
        it->second.last_used = frame_;
        return &it->second;
    }
    if (picture.width <= 0 || picture.height <= 0) return nullptr;
    SDL_Texture* scratch =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          picture.width, picture.height);
    if (!scratch) return nullptr;
    Pixels p;
    p.texture = picture.texture;
    p.width = picture.width;
    p.height = picture.height;
    p.argb.resize(static_cast<std::size_t>(picture.width) *
                  static_cast<std::size_t>(picture.height));
    SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
    const bool read = read_back(renderer_, picture, scratch, p.argb.data());
    SDL_SetRenderTarget(renderer_, frame);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_DestroyTexture(scratch);
    if (!read) return nullptr;
    p.last_used = frame_;
    // The counter is shared by all pictures, so a repeated read gets a new version.
    p.version = ++reads_;
    Pixels& stored = pixels_[&picture];
    stored = std::move(p);
    return &stored;
}

void PicturePixels::end_frame() {
    ++frame_;
    for (auto it = pixels_.begin(); it != pixels_.end();) {
        // An entry used in the frame just ended has an age of 1 here. Erasing it ends the pointer
        // of() gave out.
        if (frame_ - it->second.last_used > kKeepFrames)
            it = pixels_.erase(it);
        else
            ++it;
    }
}

}  // namespace nestling
