#pragma once
// The mom spa's content ("MomSpa"): the spa room, the mother lying on the spa bed with the foam
// patches, the soap bubbles and the water over her, the soap, the shower and the towel, the
// cucumber slices, the step bar and the heads-up layer, and the controller MomSpa with every
// reference it needs.
namespace nestling {

class Scene;

void mom_spa_content(Scene& scene);

}  // namespace nestling
