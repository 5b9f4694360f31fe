#pragma once
// Files the build copies into the baked assets (the build tree's assets/, or the installed
// share/nestling/assets), found relative to the running program so that no machine path is
// baked in.
#include <string>

namespace nestling {

// The game's font, Andika.
std::string bundled_font_file();
// The font for Devanagari (Lohit Devanagari), which Andika lacks, beside `font_file`.
std::string devanagari_font_beside(const std::string& font_file);

}  // namespace nestling
