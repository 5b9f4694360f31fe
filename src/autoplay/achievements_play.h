#pragma once
// The trophy, as a child uses it: open the achievements panel, take every reward waiting there,
// close it again. Any scene's play may do this on the way.
#include "autoplay/child.h"
#include "autoplay/play.h"

namespace nestling::autoplay {

// Opens the panel with the achievements button, claims the rewards it shows, closes it.
Play visit_achievements(Child& child);
// Closes the panel if it is open (left so by someone else): it covers the whole game.
Play close_achievements(Child& child);

}  // namespace nestling::autoplay
