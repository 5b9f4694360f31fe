#pragma once
// A sticker placed on a colouring page: dragged above everything, it stays where it is dropped
// (the sticker variant of the return-home template), kept on the page: its place in its
// parent's units (the sticker area over the page) is held to x in [-72, 66], y in [-32, 45], at
// z -3 in front of the drawing.
#include "kit/sticker_drag.h"

namespace nestling {

class StickersDragPaint : public StickerDrag {
public:
    static constexpr float kMinX = -72, kMaxX = 66, kMinY = -32, kMaxY = 45, kZ = -3;

protected:
    void follow(Vec3 target) override;
};

}  // namespace nestling
