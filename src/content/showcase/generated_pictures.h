#pragma once
// Simple pictures drawn in code (white, so a sprite's colour tints them), for the showcase until
// baked art replaces them. Edges are anti-aliased; a thin grey rim keeps shapes readable on
// light backgrounds.
#include <memory>

#include "platform/render/pixel_texture.h"
#include "platform/render/sprite.h"

namespace nestling {

std::shared_ptr<PixelTexture> circle_picture(int diameter);
std::shared_ptr<PixelTexture> star_picture(int size);
// Points right, so a mirrored one points left.
std::shared_ptr<PixelTexture> arrow_picture(int width, int height);
std::shared_ptr<PixelTexture> square_picture(int size);

// A sprite showing a generated picture at 100 pixels per world unit.
Sprite generated_sprite(std::shared_ptr<PixelTexture> pixels);

}  // namespace nestling
