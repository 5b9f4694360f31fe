#pragma once
// The sticker variant of the return-home template: everything the same, except that on release
// the sticker keeps the place where it was dropped; only its sorting order is restored.
#include "kit/return_home_drag.h"

namespace nestling {

class StickerDrag : public ReturnHomeDrag {
protected:
    void go_home() final {}
};

}  // namespace nestling
