#pragma once
// The suitcase packing's content ("BagPacking"): the bedroom, the open suitcase with a faint
// print of each thing where it goes, the six travel things in the bookcase, the hints, the
// heads-up layer with the reward board, and the controller Packing with its references.
namespace nestling {

class Scene;

void suitcase_packing_content(Scene& scene);

}  // namespace nestling
