#pragma once
// The mini-game hub: a strip of game buttons that glides along its length on arrival, a car that
// then drives across for as long as the hub is shown, three babies, the coin counter, and lock
// overlays on the entries a rewarded ad opens. Every game is entered through the loading screen.
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace nestling {

class GrownUpsGate;
class Text;

class SelectionScene : public Behaviour {
public:
    // The strip's content glides to here and back, in local units of the scroll view.
    static constexpr Vec3 kContentFar{2300.0f, 0.0f, 0.0f};
    static constexpr Vec3 kCarGoal{962.0f, -121.0f, 0.0f};
    static constexpr float kWheelSpeed = 70.0f;  // degrees per second

    static inline Ref<SelectionScene> instance;

    Ref<Object> Content;
    Ref<Object> Scroller;
    Ref<Object> car;
    Ref<Object> tire1, tire2;
    Ref<Object> Baby;
    std::vector<Ref<Object>> Babies;  // two more
    Ref<Object> PopUpHandeler;        // carries the rate-us pacing
    std::vector<Ref<Object>> PopUps;  // three popups, closed by the Cross handlers
    std::vector<Ref<Object>> LockImagesBtn;
    Ref<Text> starstext;
    Ref<GrownUpsGate> Gate;  // before the rating address
    Ref<Object> ThankYou;    // when there is no rating address

    void start() override;
    // The back key goes to the main menu, as Home does.
    void update() override;

    // Bound to each game button with its index.
    void SceneLoad(int i);
    void Home();
    // Behind the grown-ups' gate: opens the rating address, or thanks the player.
    void YesRateApp();
    void CrossFull();
    void Crosshalf();
    void CrossVideo();
    void CrossRate();
    void CrossVideoTemp();

    // The scene of hub index i; "" for an index outside the table.
    static std::string_view scene_of_index(int i);

private:
    void hide(std::size_t popup);
    void drive_car();
};

}  // namespace nestling
