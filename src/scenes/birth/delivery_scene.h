#pragma once
// The delivery ("DeliveryScene"), after the checkup: the mother lies in the delivery room and
// the player taps the curtain. It closes, a clock ticks, after 3 s the baby is heard crying and
// 4 s later the curtain opens on the mother holding her newborn; then the reward board, and Next
// back to the hub.
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

class AudioSource;

class DeliveryScene : public MiniGameController<DeliveryScene> {
public:
    static constexpr float kSilence = 3.0f;  // from the tap to the first cry
    static constexpr float kCrying = 4.0f;   // from the first cry to the baby
    static constexpr float kCurtainSeconds = 1.0f;
    static constexpr const char* kPlacement = "Delivery Scene";

    Ref<Object> Cutain;     // the open curtain; the button on it calls CurtainCLose
    Ref<Object> Cutain2;    // the drawn curtain, hidden at first
    Ref<Object> Arrow;      // the pointer at the curtain
    Ref<Object> Mom1;       // the mother before the birth
    Ref<Object> Mom2;       // the mother with the baby, hidden at first; state "Momwithbaby"
    Ref<Object> clock;      // shown while the curtain is drawn
    Ref<Object> CryBubble;  // the crying newborn in a bubble, shown for the crying stage
    Ref<AudioSource> clocksound, Crying, Boy, BabyLaugh;

    DeliveryScene();

    // The curtain is tapped: it closes and the birth begins. Its button is off from then on.
    void CurtainCLose();
    // The baby is here: the curtain opens on the mother and her newborn.
    void BabyCome();

protected:
    void begin() override;

private:
    Routine birth();
    Routine curtain_opens();
};

}  // namespace nestling
