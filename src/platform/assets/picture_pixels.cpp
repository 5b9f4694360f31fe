#include "platform/assets/picture_pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/render/pixel_texture.h"

namespace nestling {

std::shared_ptr<PixelTexture> read_picture_pixels(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    // RGBA32 is R, G, B, A in memory on every byte order: the layout of Rgba8.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    const int w = rgba->w, h = rgba->h;
    std::vector<Rgba8> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The file's first row is the top; ours is the bottom.
    for (int y = 0; y < h; ++y)
        std::memcpy(
            &pixels[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w)],
            static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
            static_cast<std::size_t>(w) * sizeof(Rgba8));
    SDL_FreeSurface(rgba);
    auto texture = std::make_shared<PixelTexture>(w, h);
    texture->set_pixels(pixels);
    return texture;
}

}  // namespace nestling
