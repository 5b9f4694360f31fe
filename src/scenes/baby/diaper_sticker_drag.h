#pragma once
// A sticker placed on the diaper (and on a colouring page): dragged above everything, it stays
// wherever it is dropped, back at its own draw order. Added when the sticker has landed.
#include "kit/sticker_drag.h"

namespace nestling {

class StickersDragDiaper : public StickerDrag {};

}  // namespace nestling
