#pragma once
// The mom makeover's content ("MomMakeOver"): her face close up with a layer for each kind of
// make-up, the seven category buttons and their lists of variants.
namespace nestling {

class Scene;

void make_over_content(Scene& scene);

}  // namespace nestling
