#pragma once
// A second way to iron, by fading: on the iron's plate (an object named "DressColl"), it lowers
// the alpha of a crumpled overlay (an image tagged "suit" with a collider, its alpha 1 at first)
// by 0.01 every physics step it touches it, raising the bar with it, and the device buzzes
// every 0.2 s while it touches. Once the overlay has faded below 0 the cloth is done and the
// overlay's collider goes off. Its count is reset only on start, so across clothes the bar's
// value keeps growing (the bar itself shows at most full).
#include "kit/drop_target.h"
#include "platform/core/ref.h"

namespace nestling {

class Image;
class ParticleSystem;

class DressColl : public DropTarget {
public:
    static inline Ref<DressColl> instance;
    static constexpr float kFadeStep = 0.01f;
    static constexpr float kBuzzEvery = 0.2f;  // seconds

    Ref<Image> Bar;        // the progress bar's fill
    float BarFill = 0.0f;  // the bar's value
    float count = 0.0f;
    Ref<ParticleSystem> steam;

    DressColl();

    void start() override;
    void on_destroy() override;

protected:
    bool answers(const Object& other) const override;
    void hit(Collider& overlay) override;
    void touching(Collider& overlay) override;
    void left(Collider& overlay) override;

private:
    // One physics step of ironing the overlay.
    void press(Collider& overlay);
    Routine buzz();
    void stop_buzz();

    bool buzzing_ = false;
};

}  // namespace nestling
