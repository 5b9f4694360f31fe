#pragma once
// A screen without a window: the frame drawn by the shared FrameRenderer on SDL's software
// renderer into a 1280 x 800 surface in a window's pixel format (32-bit RGB, no alpha). Needs no
// display and no SDL_Init, so tests, benchmarks and `--headless --shots` can look at what a
// player would see, at the window's cost.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/camera.h"
#include "platform/sdl/frame_renderer.h"

namespace nestling {

class Engine;

class HeadlessScreen {
public:
    HeadlessScreen(Engine& engine, PictureResolver resolve, std::string font_file,
                   int width = static_cast<int>(Camera::kScreenWidth),
                   int height = static_cast<int>(Camera::kScreenHeight));
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    // False when the surface or the renderer could not be made (then draw() does nothing).
    bool ok() const { return frame_ != nullptr; }
    // Draws the current frame; the surface holds it until the next draw.
    SDL_Surface* draw();
    // Whether a frame drawn now would differ from the last one drawn.
    bool changed() { return frame_ && frame_->changed(); }
    // Whether a frame drawn now would not wait for pictures still being decoded.
    bool ready() { return !frame_ || frame_->ready(); }
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace nestling
