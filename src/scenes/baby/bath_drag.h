#pragma once
// The return-home draggable of the bath tools (the magnifier "scanner", the "Soap" and the
// "towel"), and of the juice scene's "Glass" that the player carries to mom. Its extras go by
// the object's own name: a tool's hint child hides while it is held; the glass hides the juice
// scene's pointer from the glass to mom.
//
// It is added to a tool when the tool's step begins, and the tool's drop target removes it (with
// the collider) when the step ends, possibly while the tool is still held: then no release
// comes and the tool stays where it is until the step's exit tween carries it off.
#include "kit/return_home_drag.h"
#include "platform/core/ref.h"

namespace nestling {

class BathDrag : public ReturnHomeDrag {
public:
    // The juice scene's pointer from the glass to mom, published by that scene while it runs.
    // Anywhere else it reads empty, and the glass case does nothing.
    static inline Ref<Object> GlassToDrink;

protected:
    void pressed() override;
    void released() override;

private:
    // Shows or hides what the object's name says goes with it while it is held.
    void show_extras(bool shown);
};

}  // namespace nestling
