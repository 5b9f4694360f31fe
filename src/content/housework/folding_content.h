#pragma once
// The folding scene's content ("FoldingScene"): the laundry room's counter with its folding
// mat, four clothes waiting off the screen to the left, the basket of folded clothes on the
// right, the hint, and the heads-up layer.
namespace nestling {

class Scene;

void folding_content(Scene& scene);

}  // namespace nestling
