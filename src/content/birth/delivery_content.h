#pragma once
// The content of the delivery ("DeliveryScene"): the delivery room with the mother in bed, the
// curtain on its rail, the clock that ticks while it is drawn, the mother with her newborn
// behind it, and the reward board.
namespace nestling {

class Scene;

void delivery_content(Scene& scene);

}  // namespace nestling
