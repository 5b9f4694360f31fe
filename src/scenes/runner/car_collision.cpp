/*
 * Sorts what the baby touches by tag into coins and obstacles, and keeps the counts of both in
 * GameManager. hit calls pick_coin or bump_into, and bump_into calls end_run on the last hit.
 * Hearts, stars, panels and sounds are reached through ScrollBackground::instance, looked up anew
 * in each of these methods; without it the counting goes on but those steps are skipped.
 */
#include "scenes/runner/car_collision.h"

#include <string>

#include "kit/appearance.h"
#include "kit/effects/shake.h"
#include "platform/ads/ad_service.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "progress/coin_counter.h"
#include "scenes/runner/scroll_background.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kLit{1.0f, 1.0f, 1.0f, 1.0f};
// The same white with alpha 0, so a heart that is put out turns invisible but stays in the scene.
constexpr Color kOut{1.0f, 1.0f, 1.0f, 0.0f};

void light(const Ref<Object>& mark, Color c) {
    // An empty mark is passed over without a message; only an object that cannot be tinted is
    // logged.
    Object* o = mark.get();
    if (o && !set_tint(*o, c))
        o->engine().log().content_error("\"" + o->name + "\" has no picture");
}

}  // namespace

void CarCollision::start() {
    Object* o = engine().find_with_tag("ScreenShake");
    // A missing shake is logged here and the field is left unset; bumps then just skip the camera
    // shake.
    if (Shake* s = o ? o->get<Shake>() : nullptr)
        shake = s->ref<Shake>();
    else
        engine().log().content_error("the runner has no camera shake tagged \"ScreenShake\"");
}

void CarCollision::hit(Collider& other) {
    Object& thing = other.object();
    if (thing.tag == "Gift")
        pick_coin(thing);
    else if (thing.tag == "Hurdles")
        bump_into(thing);
}

void CarCollision::pick_coin(Object& coin) {
    ScrollBackground* run = ScrollBackground::instance.get();
    GameManager& gm = GameManager::Instance(engine());
    gm.Gift_Score += kCoinValue;
    if (run) {
        run->TaskPlay();
        if (ParticleSystem* p = run->stars.get()) p->play();
        run->AppreciationPlay();
    }
    add_coins(engine(), kCoinValue);
    // A coin sits on its parent (its shadow); one without a parent goes alone.
    if (Object* parent = coin.parent())
        parent->destroy();
    else
        coin.destroy();

    if (!run) return;
    // Matches exact scores, so a star lights as the score reaches its mark: from 15 a coin makes
    // 20 and lights star 1, the next makes 25 and lights none.
    const int lit = gm.Gift_Score == 20 ? 1 : gm.Gift_Score == 30 ? 2 : gm.Gift_Score == 40 ? 3 : 0;
    if (!lit) return;
    light(lit == 1 ? run->Star1 : lit == 2 ? run->Star2 : run->Star3, kLit);
    run->TaskPlay();
    run->AppreciationPlay();
    engine().step_finished("star " + std::to_string(lit));
}

void CarCollision::bump_into(Object& obstacle) {
    ScrollBackground* run = ScrollBackground::instance.get();
    GameManager& gm = GameManager::Instance(engine());
    ++gm.HurdlesNo;
    if (run)
        if (AudioSource* s = run->Wrong.get()) s->play();
    engine().services().device().vibrate();
    if (Shake* s = shake.get()) s->ShakeCam();
    if (obstacle.name != kStayingObstacle) obstacle.destroy();

    // Odd hits end here. Hits 2, 4 and 6 each have a heart, while an even count past 6 finds none
    // and does not end the run again.
    if (!run || gm.HurdlesNo % kHitsPerHeart != 0) return;
    const Ref<Object>* heart = gm.HurdlesNo == 2   ? &run->Heart1
                               : gm.HurdlesNo == 4 ? &run->Heart2
                               : gm.HurdlesNo == 6 ? &run->Heart3
                                                   : nullptr;
    if (heart) light(*heart, kOut);
    if (gm.HurdlesNo == kLastHit) end_run();
}

void CarCollision::end_run() {
    ScrollBackground* run = ScrollBackground::instance.get();
    if (!run) return;
    const int score = GameManager::Instance(engine()).Gift_Score;
    AdService& ads = engine().services().ads();
    // The score decides the outcome: six hits with one coin picked, score 5, still count as a win.
    if (score <= 0) {
        if (Object* p = run->FailedPanel.get()) p->set_active(true);
        run->EffectOn();
        ads.ShowInterstitial("BabyCrawling Failed");
    } else {
        if (Object* p = run->LevelPass.get()) p->set_active(true);
        if (ParticleSystem* cheer = run->WinCheer.get()) cheer->play();
        run->EffectOn();
        if (Text* t = run->GiftText.get()) t->text = std::to_string(score);
        ads.ShowInterstitial("BabyCrawling Complete");
    }
    if (Object* baby = run->Baby.get())
        if (Animator* a = baby->get<Animator>()) a->set_enabled(false);
    engine().step_finished(score <= 0 ? "run lost" : "run won");
}

}  // namespace nestling
