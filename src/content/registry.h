#pragma once
// The content of every scene, by name.
namespace nestling {

class SceneManager;

// Registers every scene of the build list at its position with its content (a scene not built
// yet shows a "coming soon" screen), plus the development scenes outside the list.
void register_game_scenes(SceneManager& scenes);

}  // namespace nestling
