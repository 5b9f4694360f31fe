#pragma once
// The hair spa's content ("MomHairSpa"): the spa room, the mother in the salon chair with her
// hair, the foam spots, the wet sheen and the two sides the dryer blows on, the shampoo, the
// shower and the hair dryer, the step bar and the heads-up layer, and the controller MomHairSpa
// with every reference it needs.
namespace nestling {

class Scene;

void mom_hair_spa_content(Scene& scene);

}  // namespace nestling
