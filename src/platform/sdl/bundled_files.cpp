/*
 * Builds font paths, one under the program's assets and one in the same directory as a given font
 * file.
 */
#include "platform/sdl/bundled_files.h"

#include <filesystem>

#include "platform/assets/assets.h"

namespace nestling {

std::string bundled_font_file() {
    return (Assets::of_this_program() / "fonts" / "Andika-Regular.ttf").string();
}

std::string devanagari_font_beside(const std::string& font_file) {
    return (std::filesystem::path(font_file).parent_path() / "Lohit-Devanagari.ttf").string();
}

}  // namespace nestling
