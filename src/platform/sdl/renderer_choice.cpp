#include "platform/sdl/renderer_choice.h"

#include <array>
#include <filesystem>

namespace nestling {
namespace {

constexpr Uint32 kAccelerated =
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;

SDL_Renderer* software_renderer(SDL_Window* window) {
    // Present the software frame with the window system's own blit, not through an OpenGL
    // texture: that would load the software rasteriser after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// On Linux a GPU shows as a DRM render node (or, for older NVIDIA drivers, /dev/nvidia0).
// Elsewhere we cannot tell without asking OpenGL.
bool surely_no_gpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return false;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return false;
    return true;
#else
    return false;
#endif
}

// GL_RENDERER of the renderer's current OpenGL context; "" when it has none.
std::string gl_renderer_name(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return "";
    if (!std::string_view(info.name).starts_with("opengl")) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool is_software_rasteriser(std::string_view gl_renderer) {
    constexpr std::array<std::string_view, 5> kNames = {"llvmpipe", "softpipe", "swrast",
                                                        "Software Rasterizer", "SwiftShader"};
    for (std::string_view n : kNames)
        if (gl_renderer.find(n) != std::string_view::npos) return true;
    return false;
}

RendererChoice create_renderer(SDL_Window* window) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        SDL_Renderer* r = SDL_CreateRenderer(window, -1, kAccelerated);
        return {r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), ""};
    }
    if (surely_no_gpu()) return {software_renderer(window), "no GPU device"};
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, kAccelerated)) {
        const std::string gl = gl_renderer_name(r);
        if (!is_software_rasteriser(gl)) return {r, ""};
        SDL_DestroyRenderer(r);
        return {software_renderer(window), "OpenGL would run on the software rasteriser " + gl};
    }
    return {software_renderer(window), "no accelerated renderer"};
}

}  // namespace nestling
