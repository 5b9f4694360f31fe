#pragma once
// The hospital checkup and the delivery, played as a child would: by the pointers the scenes
// show, dragging each instrument to the mother, pumping, rubbing, scanning and tapping the
// curtain, then collecting the reward board's coins.
#include "autoplay/player.h"

namespace nestling::autoplay {

class HospitalPlayer : public Player {
public:
    float bound_seconds() const override { return 60.0f; }
    Play play(Child& child) override;

private:
    // Takes `item` by its centre and puts it on `target`'s.
    static Play carry(Child& child, const std::string& item, const std::string& target);
    // Holds `item` and moves it to and fro by `stroke` screen units until `done` shows.
    static Play rub(Child& child, const std::string& item, Vec2 from, Vec2 stroke,
                    const std::string& done);
};

class DeliveryPlayer : public Player {
public:
    float bound_seconds() const override { return 20.0f; }
    Play play(Child& child) override;
};

}  // namespace nestling::autoplay
