#pragma once
// The clothes washing's content ("ClothWashing"): the laundry room with the washing machine (its
// drawers, door, drum, foam and On button), the detergent bottle, the three baskets and the six
// clothes (dirty, then washed); the yard with the line, the pegs and the bird; the hints; the
// heads-up layer with the reward board; and the controller CloseWashing with its references.
namespace nestling {

class Scene;

void washing_content(Scene& scene);

}  // namespace nestling
