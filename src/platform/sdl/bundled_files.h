#pragma once
// Files the build copies beside the executable (the build tree's assets/), found relative to
// the running program so that no machine path is baked in.
#include <string>

namespace nestling {

// The directory of the running executable, with a trailing slash; "" when SDL cannot tell.
std::string executable_dir();
// The game's font, Andika.
std::string bundled_font_file();

}  // namespace nestling
