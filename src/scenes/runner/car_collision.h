#pragma once
// On the crawling baby's collider ("BabyCollider"): what the baby meets as things come along.
//   "Gift"     a coin: the run's score and the balance + 5, sparkles and two voice lines; the
//              coin goes with its parent. A score of exactly 20, 30 or 40 lights a star.
//   "Hurdles"  an obstacle: a bump, a buzz of the device and a camera shake; the obstacle goes
//              unless it is named "hur". Every second hit puts out a heart; the sixth ends the
//              run, with the success panel when any coin was picked, else the failure panel.
//   any other tag ("Barrier" and the rest): nothing.
#include "kit/drop_target.h"
#include "platform/core/ref.h"

namespace nestling {

class Shake;

class CarCollision : public DropTarget {
public:
    static constexpr int kCoinValue = 5;
    static constexpr int kHitsPerHeart = 2;
    static constexpr int kLastHit = 6;
    static constexpr const char* kStayingObstacle = "hur";

    CarCollision() : DropTarget(Who().own_name("BabyCollider")) {}

    Ref<Shake> shake;  // found on the object tagged "ScreenShake" on start

    void start() override;

protected:
    void hit(Collider& other) override;

private:
    void pick_coin(Object& coin);
    void bump_into(Object& obstacle);
    void end_run();
};

}  // namespace nestling
