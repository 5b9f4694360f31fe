#include "platform/sdl/bundled_files.h"

#include <SDL.h>

namespace nestling {

std::string executable_dir() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string dir(base);
    SDL_free(base);
    return dir;
}

std::string bundled_font_file() { return executable_dir() + "assets/fonts/Andika-Regular.ttf"; }

}  // namespace nestling
