#pragma once
// The feeding scene's content ("BabyFeeding"): the kitchen corner, the baby in its high chair,
// the food grid and the snacks, the tissue, the cereal and milk panels, the heads-up layer and
// the controller BabyFeeding with every reference it needs.
namespace nestling {

class Scene;

void feeding_content(Scene& scene);

}  // namespace nestling
