#include "platform/sdl/picture_pixels.h"

namespace nestling {

bool read_back(SDL_Renderer* renderer, const Picture& picture, SDL_Texture* scratch, Uint32* out) {
    const SDL_Rect all{0, 0, picture.width, picture.height};
    SDL_SetRenderTarget(renderer, scratch);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Texture* t = picture.texture;
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, t, nullptr, &all);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_ARGB8888, out, all.w * 4) == 0;
}

}  // namespace nestling
