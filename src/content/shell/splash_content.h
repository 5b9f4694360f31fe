#pragma once
namespace nestling {
class Scene;
// Build position 0: the maker's logo, "LUMEN" letter by letter and the wren sliding in; its
// logo clip ends with the event that loads the boot bar.
void splash_content(Scene& s);
}  // namespace nestling
