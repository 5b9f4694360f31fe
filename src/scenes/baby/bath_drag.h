#pragma once
// The return-home draggable of the bath tools (the magnifier "scanner", the "Soap" and the
// "towel"), and of the juice scene's "Glass" that the player carries to mom. What hides while it
// is held comes in its settings: a tool's hint child, the juice scene's pointer from the glass
// to mom.
//
// It is added to a tool when the tool's step begins, and the tool's drop target removes it (with
// the collider) when the step ends, possibly while the tool is still held: then no release
// comes and the tool stays where it is until the step's exit tween carries it off. (The pointer
// cursor is made visible again on release on desktops that hide it while dragging; this game
// never hides it, so there is nothing to undo.)
#include "kit/return_home_drag.h"

namespace nestling {

class BathDrag : public ReturnHomeDrag {};

}  // namespace nestling
