#pragma once
// Every scene the app can open: the game's build list and the development scenes.
namespace nestling {

class SceneManager;

void register_scenes(SceneManager& scenes);

}  // namespace nestling
