#pragma once
// The mom dressing's content ("MomDressing"): the shelf of six category icons, the mother with
// a layer for each piece, the variant lists with their locks, and the share button.
namespace nestling {

class Scene;

void mom_dressing_content(Scene& scene);

}  // namespace nestling
