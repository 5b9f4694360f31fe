#include "platform/sdl/bundled_files.h"

#include "platform/assets/assets.h"

namespace nestling {

std::string bundled_font_file() {
    return (Assets::of_this_program() / "fonts" / "Andika-Regular.ttf").string();
}

}  // namespace nestling
