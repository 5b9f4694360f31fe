#pragma once
// The pixels of a baked picture file, for pictures the game paints into (colouring pages, the
// diaper, the ironed clothes) or reads (pattern references): 8-bit RGBA, rows from the bottom,
// as PixelTexture keeps them. Decoded by SDL_image, which needs no window.
#include <memory>
#include <string>

namespace nestling {

class PixelTexture;

// nullptr when the file cannot be read or decoded.
std::shared_ptr<PixelTexture> read_picture_pixels(const std::string& file);

}  // namespace nestling
