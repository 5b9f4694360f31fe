#pragma once
// The note-catching game and the grocery shop, played as a child would: tapping the notes as
// they fall until time is up, then going shopping, dragging each product on the list from the
// shelf into the bag (paging the shelf to find it) and collecting the reward board's coins.
#include "autoplay/child.h"
#include "autoplay/play.h"

namespace nestling::autoplay {

Play play_cash(Child& child);
Play play_grocery(Child& child);

}  // namespace nestling::autoplay
