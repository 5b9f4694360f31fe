#pragma once
// The ironing scene's content ("PressingScene2"): the laundry room's ironing board, five
// crumpled clothes waiting off the screen to the right, the iron resting on the board's heel
// plate, the water sprayer, the ironing bar, the hint, and the heads-up layer.
namespace nestling {

class Scene;

void ironing_content(Scene& scene);

}  // namespace nestling
