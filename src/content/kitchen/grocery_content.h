#pragma once
// The grocery shop's content ("GroceryScene"): the shop, the shelf of twenty products in four
// bays on a paged scroll view (each product an image with its own layer, a price tag as its
// child 0 and a drag), the shopping list of six slots, the bag named "bag", the hint from the
// shelf to the bag, the cash and the products bought, the Complete banner, the not-enough-cash
// pop-up and the mini-game's heads-up layer with its reward board.
namespace nestling {

class Scene;

void grocery_content(Scene& scene);

}  // namespace nestling
