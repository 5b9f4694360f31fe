#pragma once
// The fruit plate's pieces: the knife (its draggable and its cut-line detector) and the slices
// carried from the board to their places on the plate. CookingScene runs the stage
// (cooking_scene.h); mom eats the slices through EatingColl (cooking_drag.h).
//
// Cutting: the knife's child "KnifeColl" carries KnifeColl2. Each of the three guide lines has
// three cut points (tag "Bn"), each counted once. The third point of a line finishes it: line 1
// frees slice "S1" (its mask "M1" off, the slice opaque), line 2 "S2", line 3 "S3" and "S4" (the
// berry keeps "M4"); the knife is drawn at order 5, 6, 7 on lines 1, 2, 3.
#include <vector>

#include "kit/drop_target.h"
#include "kit/return_home_drag.h"
#include "kit/snap_to_slot_drag.h"
#include "platform/core/ref.h"

namespace nestling {

// A slice "S1".."S4" carried to its place "S1a".."S4a" on the plate. It is placed the moment it
// comes within the window of its place, before release; the fourth ends the plating.
class FruitDrag : public SnapToSlotDrag {
public:
    float value1 = 0.0f;      // set on start; not read
    static inline int x = 0;  // set on start; not read

    FruitDrag();
    void start() override;

protected:
    void pressed() override;
    void released() override;
    void follow(Vec3 target) override;
    void placed(Object& slot) override;
};

// The knife while cutting: it sits on the finger itself (no offset), above everything.
class KnifeDrag : public ReturnHomeDrag {
public:
    KnifeDrag();
};

// On the knife's blade: counts the cut points it passes over.
class KnifeColl2 : public DropTarget {
public:
    static constexpr int kPointsPerLine = 3;
    static constexpr int kLines = 3;
    static constexpr int kKnifeOrderBase = 5;  // + the lines finished

    static inline Ref<KnifeColl2> instnce;
    std::vector<Ref<Object>> WhiteLine;  // the three guide lines; their children are cut points

    KnifeColl2();
    void start() override;
    void on_destroy() override;

    void Waiting();
    void NextTrue();

protected:
    void hit(Collider& point) override;

private:
    void line_done();
    void last_line_done();
};

}  // namespace nestling
