#pragma once
namespace nestling {

class Scene;

// The kitchen ("CookingScene"): mom at her table, the dish grid, the fruit plate's board, fruits,
// knife and plate, the heads-up layer (scenes/kitchen/cooking_scene.h).
void cooking_content(Scene& s);

}  // namespace nestling
