#pragma once
// The soup's targets (soup_making.h runs the stage):
//
//   StoveColl2  the stove top "StoveColl": takes, by tag, the pot ("Bn"), the oil bottle
//               ("milk"), the flour pack ("flour"), a vegetable bowl ("bowls") and a shaker
//               ("salts"); each is taken from the finger, held over the pot and poured, tipped or
//               shaken in, then sent on its way, and the next thing comes.
//   BowlColl    the serving bowl "bowl": takes the pot ("Bn") and the soup runs from the pot
//               into it.
#include "kit/drop_target.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"

namespace nestling {

class StoveColl2 : public DropTarget {
public:
    static constexpr int kTakenOrder = 20;
    // Where each thing is held over the pot, and how far it is tipped (canvas units, degrees).
    static constexpr Vec3 kOilPours{-198.1f, 73.0f, 0.0f};
    static constexpr Vec3 kFlourPours{-191.0f, 43.0f, 0.0f};
    static constexpr float kFlourTip = 67.0f;
    static constexpr Vec3 kBowlTips{-211.2f, 30.3f, 0.0f};
    static constexpr float kBowlTip = 62.0f;
    static constexpr Vec3 kShakerShakes{-171.0f, 52.0f, 0.0f};
    static constexpr Vec3 kShakeTo{-221.0f, 52.0f, 0.0f};
    static constexpr float kShakerTip = 100.16f;
    static constexpr Vec3 kShakerGone{1146.0f, -9.0f, 0.0f};
    // The vegetables' hop out of the bowl and their slide into the pot (the bowl's own units).
    static constexpr Vec3 kVegetablesHop{-0.531f, 0.723f, 1.0f};
    static constexpr Vec3 kVegetablesSlide{-1.531f, 0.408f, 0.0f};

    float peperP = 0.0f;  // not used

    StoveColl2();

protected:
    void hit(Collider& item) override;

private:
    void pan_on(Object& pan);
    Routine pour_oil(Ref<Object> bottle);
    Routine pour_flour(Ref<Object> pack);
    Routine tip_bowl(Ref<Object> bowl);
    Routine shake(Ref<Object> shaker);
};

class BowlColl : public DropTarget {
public:
    static constexpr Vec3 kPanPours{-190.0f, 20.0f, 0.0f};
    static constexpr float kPanTip = -28.71f;
    static constexpr Vec3 kBowlFull{0.4f, 0.4f, 0.4f};

    Ref<Object> PanSoup;  // the soup in the pot, gone as it pours

    BowlColl();

protected:
    void hit(Collider& pan) override;

private:
    Routine pour(Ref<Object> pan);
};

}  // namespace nestling
