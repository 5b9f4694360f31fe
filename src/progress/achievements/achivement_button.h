#pragma once
// The persistent achievements button ("Achievements Button"): a red counter shows how many
// rewards wait to be claimed, whenever there are any.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Engine;
class Text;

class AchivementButton : public Behaviour {
public:
    static constexpr float kBathProgress = 10.0f;
    static constexpr const char* kObjectName = "Achievements Button";

    // Shows or hides (scales to nothing) the persistent button; nothing before it is made.
    // Shown, its interface layer goes back to its own order over the scene.
    static void Show(Engine& engine, bool shown);
    // Whether it is made and shown.
    static bool Shown(Engine& engine);

    Ref<Object> notificationCircle;
    Ref<Text> notificationCircleText;

    void start() override { refresh(); }
    void update() override { refresh(); }

    // Bound to a button of the bath: a finished bath counts towards "bath".
    void LevelUp();

private:
    void refresh();
};

}  // namespace nestling
