/*
 * Loads a scene in the background while a bar fills, then releases it on a tap or after a wait.
 * start() copies the target name from GameManager, prepares the button and starts preload(), which
 * starts the load and steps the bar. Both ways out go through LoadNextScene() to finish(), which
 * lets the loaded scene activate. With IsForCrossPromotion set, preload() ends at once and nothing
 * is loaded.
 */
#include "shell/loading_handler.h"

#include <cmath>

#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achivement_button.h"

namespace nestling {

void LoadingHandeler_LW::on_enable() { engine().services().ads().ShowMREC(); }
void LoadingHandeler_LW::on_disable() { engine().services().ads().HideMREC(); }

void LoadingHandeler_LW::start() {
    engine().services().ads().HideBanner();
    AchivementButton::Show(engine(), false);
    sceneName = GameManager::Instance(engine()).ScenetoLoad;
    if (!IsForCrossPromotion) {
        if (Image* s = slider.get()) s->set_fill_amount(0.0f);
        progress = 0.0f;
        if (auto* b = object().get<Button>()) {
            loadingButton = b->ref<Button>();
            // Disabled until preload() has filled the bar and waited, so an early tap does not
            // continue.
            b->set_enabled(false);
            b->add_listener([this] { LoadNextScene(); });
        }
    }
    start_routine(preload());
}

void LoadingHandeler_LW::start_background_load() {
    SceneManager& sm = engine().scenes();
    // Index and name are alternatives: in index mode the name copied in start() is not used.
    const bool by_index = sceneUnloking == SceneUnlocking::FromSceneIndex;
    const bool known = by_index ? !sm.name_at(sceneIndex).empty() : sm.has(sceneName);
    if (!known) {
        // A target the build lacks would leave the bar empty on a screen with no way out.
        engine().log().warn("Loading: no scene " +
                            (by_index ? std::to_string(sceneIndex) : sceneName) + ", going to " +
                            kFallbackScene);
        sceneToLoad = sm.load_async(kFallbackScene);
        return;
    }
    sceneToLoad = by_index ? sm.load_async(sceneIndex) : sm.load_async(sceneName);
}

Routine LoadingHandeler_LW::preload() {
    if (IsForCrossPromotion) co_return;
    start_background_load();
    Image* bar = slider.get();
    while (bar && bar->fill_amount() < 1.0f) {
        // Load progress sets the size of the step, not the bar's position: 0.9 adds 0.01 and 0.45
        // adds 0.005. At 0.9 throughout, an empty bar takes about 100 steps of 0.022 s, roughly
        // 2.2 s. At zero progress the bar stands still and the loop keeps waiting.
        progress = (sceneToLoad ? sceneToLoad->progress() : 0.9f) / 90.0f;
        bar->set_fill_amount(bar->fill_amount() + progress);
        if (Text* t = sliderText.get())
            t->text = std::to_string(static_cast<int>(bar->fill_amount() * 100.0f)) + "%";
        co_await wait_realtime(0.022f);
    }
    co_await wait_realtime(3.0f);
    if (Button* b = loadingButton.get()) b->set_enabled(true);
    if (Object* o = loadingGameObject.get()) o->set_active(false);
    if (Object* o = TapToContinueGameObject.get()) o->set_active(true);
    engine().step_finished("loaded");
    co_await wait_realtime(10.0f);
    CallToNextScene();
}

void LoadingHandeler_LW::LoadNextScene() {
    engine().services().ads().ShowBanner();
    finish();
}

void LoadingHandeler_LW::CallToNextScene() { LoadNextScene(); }

void LoadingHandeler_LW::finish() {
    // The continue tap and the automatic call may both come; the target activates once.
    if (finished_ || !sceneToLoad) return;
    finished_ = true;
    sceneToLoad->allow_scene_activation = true;
}

}  // namespace nestling
