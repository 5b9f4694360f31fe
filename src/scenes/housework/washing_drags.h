#pragma once
// The washing scene's draggables, each added by CloseWashing when its step begins, with the
// step's hint arrow in its settings (hidden while the item is held, shown again after a drop
// away from its place, and while more items are to come after one is placed).
//
//   DecorationDrag  a dirty cloth "suitN" into its place "suitNa" in the drum; no ghost; the
//                   places stack in the order filled (sorting order 7 for the first .. 12)
//   SuitDrag        a washed cloth "suitNa" from the drum onto Basket2 ("SuitCol", suitcol):
//                   return-home, following on the camera plane at z 1
//   DryingDrag      a cloth "sN" onto its place "sNa" on the line, shown as a ghost while held
//   DryingDrag2     a peg "pinN" onto "pinNa" over its cloth; its rocking holds while held
//
// The snap items are placed during the drag, the moment their centre comes within 1.4 units
// of their place on both axes (kit/snap_to_slot_drag.h).
#include <string>

#include "kit/return_home_drag.h"
#include "kit/snap_to_slot_drag.h"

namespace nestling {

class CloseWashing;
class GameManager;

// What the three snap items share: the hint, the praise of each placed item, the scene's
// count, and the step that comes once the count reaches CloseWashing::kClothes.
class LaundryDrag : public SnapToSlotDrag {
protected:
    LaundryDrag();

    void pressed() override;
    void released() override;
    void placed(Object& slot) final;

    // The scene's count of items placed (GameManager).
    virtual int& placed_count(GameManager& run) const = 0;
    // What the slot takes before it is counted (the drum's stacking order).
    virtual void fill(Object&, int /*already_placed*/) {}
    // The step once every item is placed.
    virtual void all_placed(CloseWashing& washing) = 0;
    // The step's name as reported for each item ("cloth in drum" 1..6).
    virtual const char* step() const = 0;
};

class DecorationDrag : public LaundryDrag {
public:
    static constexpr int kFirstStackOrder = 7;

    DecorationDrag();

protected:
    int& placed_count(GameManager& run) const override;
    void fill(Object& slot, int already_placed) override;
    void all_placed(CloseWashing& washing) override;
    const char* step() const override { return "cloth in drum"; }
};

class DryingDrag : public LaundryDrag {
protected:
    int& placed_count(GameManager& run) const override;
    void all_placed(CloseWashing& washing) override;
    const char* step() const override { return "cloth hung"; }
};

class DryingDrag2 : public LaundryDrag {
public:
    DryingDrag2();

protected:
    int& placed_count(GameManager& run) const override;
    void all_placed(CloseWashing& washing) override;
    const char* step() const override { return "peg fixed"; }
};

class SuitDrag : public ReturnHomeDrag {
public:
    SuitDrag();

protected:
    void follow(Vec3 target) override;
};

}  // namespace nestling
