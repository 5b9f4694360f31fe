#pragma once
// The snap-to-slot template, for items put into place (sandwich fillings, clothes on the line,
// packed things). An item named N belongs in the slot named N + "a", whose picture starts fully
// transparent.
//
//   start     home = the world position and the sorting order
//   press     offset (from the local position: the item follows in local units); the slot shows
//             as a ghost (white, alpha 0.5); tweens paused; item order 400, slot 399; the press
//             sound; pressed(); ActionDownEvent
//   drag      follow(pointer point + offset): by default local (x, y, 0); then
//             place_sprites(N, N + "a"); ActionMoveEvent
//   placed    as soon as the item's centre is strictly within 1.4 units of the slot's on both
//             axes, during the drag: the draggable goes, the item turns transparent, the slot
//             opaque white, the item object goes, and the class's scene step placed() runs
//   release   (only when not placed) slot back to alpha 0; tweens resumed; item and slot back
//             to the home order; released(); home world position; ActionUpEvent
//
// A scene's class overrides placed() and whatever else differs:
//
//     class VegDrag : public SnapToSlotDrag {  // later fillings lie on top
//     protected:
//         void placed(Object& slot) override {
//             set_sorting_order(slot, GameManager::Instance(engine()).VegCount++ + 9);
//         }
//     };
#include <string>

#include "kit/draggable.h"

namespace nestling {

class SnapToSlotDrag : public Draggable {
public:
    static constexpr int kHeldOrder = 400;
    static constexpr int kSlotHeldOrder = 399;
    // Half the side of the square around the slot's centre that the item's centre must enter.
    static constexpr float kWindow = 1.4f;
    static constexpr const char* kSlotSuffix = "a";

    Vec3 pos{};            // home world position, taken on start
    int sortingOrder = 0;  // home sorting order, taken on start

    SnapToSlotDrag() { settings.offset_from = OffsetFrom::LocalPosition; }

    // A class with a start of its own calls this first.
    void start() override;
    void on_pointer_down(const PointerEvent& e) final;
    void on_drag(const PointerEvent& e) final;
    void on_pointer_up(const PointerEvent& e) final;

    // Places the item named `first` into the slot named `second` if the item's centre lies
    // strictly within kWindow of the slot's on both axes; true when it did.
    bool place_sprites(const std::string& first, const std::string& second);

protected:
    // The slot's colour while the item is held; it hides again at alpha 0 of the same colour.
    Color slot_ghost{1.0f, 1.0f, 1.0f, 0.5f};
    // Whether the slot rises with the item while it is held (to kSlotHeldOrder) and comes back
    // to the item's home order on release; false leaves the slot at its own order throughout.
    bool raise_slot = true;

    virtual void pressed() {}
    virtual void released() {}
    // Moves the object for the pointer point plus offset: by default local (x, y, 0).
    virtual void follow(Vec3 target);
    // The class's scene step once the item is in its slot. The item object is still there
    // during the call and goes at the end of the tick.
    virtual void placed(Object& slot) = 0;

    std::string slot_name() const;

private:
    Object* slot();
};

}  // namespace nestling
