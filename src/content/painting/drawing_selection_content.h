#pragma once
// The drawing picker's content ("DrawingSelection"): the row of the ten drawings on cards in
// two pages ("Content"), the arrows, the crayons to the colouring screens, Home.
namespace nestling {

class Scene;

void drawing_selection_content(Scene& s);

}  // namespace nestling
