#pragma once
// Which SDL renderer a window draws with. A GPU keeps SDL's accelerated renderer. Without one,
// SDL's OpenGL renderer runs on a software rasteriser (Mesa's llvmpipe): dozens of threads and
// tens of MiB for frames slower than SDL's own software renderer, which is then used instead,
// presenting straight to the window (not through an OpenGL texture, SDL's default on X11).
// SDL_RENDER_DRIVER, when set, decides instead.
#include <SDL.h>

#include <string>
#include <string_view>

namespace nestling {

struct RendererChoice {
    SDL_Renderer* renderer = nullptr;  // nullptr when none could be made (SDL_GetError says why)
    std::string reason;                // for the log, when the choice was ours
};

RendererChoice create_renderer(SDL_Window* window);

// Whether an OpenGL GL_RENDERER string names a software rasteriser.
bool is_software_rasteriser(std::string_view gl_renderer);

}  // namespace nestling
