#pragma once
// The loading screen: loads the hub's chosen scene in the background with activation held,
// fills its bar at no more than 0.01 a step however fast the load is, pauses 3 s, then offers
// the continue button and continues by itself 10 s later. All its waits are real time.
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "state/game_manager.h"

namespace nestling {

class AsyncLoad;
class Button;
class Image;
class Text;

class LoadingHandeler_LW : public Behaviour {
public:
    // Where the loading screen goes when asked for a scene the build does not have.
    static constexpr const char* kFallbackScene = "SelectionScene";

    bool IsForCrossPromotion = false;
    SceneUnlocking sceneUnloking = SceneUnlocking::FromSceneIndex;
    int sceneIndex = 0;
    std::string sceneName;
    Ref<Image> slider;
    Ref<Text> sliderText;
    Ref<Object> loadingGameObject;
    Ref<Object> TapToContinueGameObject;
    Ref<Button> loadingButton;
    std::shared_ptr<AsyncLoad> sceneToLoad;
    float progress = 0.0f;

    void on_enable() override;
    void on_disable() override;
    void start() override;

    // Bound to the continue button.
    void LoadNextScene();
    // The same, when the automatic wait ends.
    void CallToNextScene();

private:
    Routine preload();
    void start_background_load();
    void finish();
    bool finished_ = false;
};

}  // namespace nestling
