#pragma once
// The diaper change's content ("DiaperScene"): the design view with the diaper and its option
// lists, the changing view with the baby, and the controller DiaperScene with every reference
// it needs.
namespace nestling {

class Scene;

void diaper_content(Scene& scene);

}  // namespace nestling
