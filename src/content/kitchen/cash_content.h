#pragma once
// The note-catching game's content ("MiniGameCash"): the money-rain room, the mother, the three
// note templates under the scene object "MiniGameCash" (which carries the controller and
// parents the falling notes), the three cash boxes on the rug with their piles, the countdown
// and the cash total, the tap hint and the end pop-up.
namespace nestling {

class Scene;

void cash_content(Scene& scene);

}  // namespace nestling
