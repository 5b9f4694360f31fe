#include "platform/headless/headless_screen.h"

#include "platform/core/engine.h"

namespace nestling {

HeadlessScreen::HeadlessScreen(Engine& engine, PictureResolver resolve, std::string font_file,
                               int width, int height) {
    // The format of a desktop window (X11 at 24 bits, most others): drawing costs and results
    // are the window's.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        engine.log().warn(std::string("cannot make the headless screen: ") + SDL_GetError());
        return;
    }
    frame_ = std::make_unique<FrameRenderer>(engine, renderer_, std::move(resolve),
                                             std::move(font_file));
}

HeadlessScreen::~HeadlessScreen() {
    frame_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* HeadlessScreen::draw() {
    if (!frame_) return nullptr;
    frame_->draw();
    SDL_RenderFlush(renderer_);
    return surface_;
}

}  // namespace nestling
