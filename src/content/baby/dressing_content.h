#pragma once
// The baby dressing's content ("BabyDressing"): the dressing corner, the wardrobe with its seven
// category items, the baby with a slot for each piece, the variant lists and the room's toys.
namespace nestling {

class Scene;

void dressing_content(Scene& scene);

}  // namespace nestling
