#pragma once
namespace nestling {
class Scene;
// Build position 1: the game's title over the boot loading bar that leads to "MainMenu".
void boot_content(Scene& s);
// "Loading": the loading screen through which the hub opens every mini-game.
void loading_content(Scene& s);
}  // namespace nestling
