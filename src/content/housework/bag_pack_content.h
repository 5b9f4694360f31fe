#pragma once
// The bag packing's content ("BagPack"): the bedroom, the open bag, the six things to pack in
// the bookcase with three that do not belong among them, the bar and the pointers, and the
// controller BagPack with every reference it needs.
namespace nestling {

class Scene;

void bag_pack_content(Scene& scene);

}  // namespace nestling
