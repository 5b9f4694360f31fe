#pragma once
// The return-home drag of the spa tools, the one shape of the spa's MomSpaDrag and the hair
// spa's MomHairDrag: held, a tool draws at the interface order 100 and follows the finger; let
// go, it springs home. It never pauses tweens. What it shows while held goes by the object's own
// name, from the class's table of tools:
//
//   Hint    its hint (child 0) hides while held; a sound named with it stops on release
//   Swap    its own picture and its hint go, the picture in use (child 1) shows
//   Spray   as Swap, and child 1's particle effect (its child 0) plays with the named sound
//
// Release undoes what the press did. An object named "scroller" is pinned to x 3.66 with y in
// [-13.1, 4.02] (world units) and raises ActionMoveEvent as it moves; no other object does.
//
// The tool's step adds the drag when it begins; the step's end removes it with the tool's
// collider, possibly while the tool is held: then no release comes (see disarm()).
#include <span>
#include <string_view>

#include "kit/return_home_drag.h"

namespace nestling {

class SpaToolDrag : public ReturnHomeDrag {
public:
    static constexpr int kHeldOrder = 100;

    enum class Kind { Hint, Swap, Spray };
    Vec3 positionFor{};  // the world position at the last press; not read

    struct Tool {
        std::string_view name;
        Kind kind;
        const char* sound = nullptr;  // the scene object whose sound goes with the tool
    };

protected:
    explicit SpaToolDrag(std::span<const Tool> tools);

    void pressed() override;
    void released() override;
    void follow(Vec3 target) override;

private:
    const Tool* tool() const;
    void hold(bool held);

    std::span<const Tool> tools_;
};

}  // namespace nestling
