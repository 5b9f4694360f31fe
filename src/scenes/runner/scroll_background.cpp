/*
 * Scrolls the landscape tiles every frame, spawns things on a timer and keeps the bird flying to
 * and fro, all on the engine's scaled time. begin() measures leftLimit and offset before update()
 * needs them to wrap a tile, then starts the spawn routine and the first bird leg. The spawn
 * routine and EffectOn() meet only through spawning_, which is tested after each wait. Tween
 * callbacks hold Refs and look their objects up again, since a thing, the bird or this behaviour
 * may be gone when a tween ends.
 */
#include "scenes/runner/scroll_background.h"

#include <algorithm>
#include <string>

#include "kit/appearance.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "state/game_manager.h"

namespace nestling {

void ScrollBackground::awake() {
    // The shorter list sets the count, so surplus tiles keep the picture they came with and
    // surplus pictures are ignored.
    const std::size_t n = std::min(BG.size(), spritesTestDriveBG.size());
    for (std::size_t i = 0; i < n; ++i) {
        Object* tile = BG[i].get();
        if (!tile) continue;
        if (auto* s = required<SpriteRenderer>(*tile, "sprite")) s->sprite = spritesTestDriveBG[i];
    }
}

void ScrollBackground::begin() {
    Object* first = BG.size() > 2 ? BG[0].get() : nullptr;
    Object* third = BG.size() > 2 ? BG[2].get() : nullptr;
    if (first && third) {
        leftLimit = first->transform.position();
        // BG[2] lies two tile widths from BG[0], so doubling the distance gives four widths. With
        // tiles at x 0, 10, 20 and 30 the offset is 40.
        offset = (third->transform.position() - leftLimit) * 2.0f;
    } else {
        engine().log().content_error("the runner has fewer than three background tiles");
    }
    spawning_ = true;
    start_routine(Spawner());
    PauseNumber = 0;
    // The time scale belongs to the engine and the two counts to the GameManager, so each run sets
    // them afresh instead of taking over what the last one left.
    engine().time().set_time_scale(1.0f);
    GameManager& gm = GameManager::Instance(engine());
    gm.HurdlesNo = 0;
    gm.Gift_Score = 0;
    fly_bird_out();
}

void ScrollBackground::update() {
    MiniGame::update();
    move = {speed, 0.0f, 0.0f};
    const float dt = engine().time().delta_time();
    for (const Ref<Object>& r : BG) {
        Object* tile = r.get();
        if (!tile) continue;
        Transform& t = tile->transform;
        t.set_position(t.position() - move * dt);
        // Adding the offset, rather than setting a fixed place, keeps the overshoot and so the
        // seam closed. With tiles 10 apart and the limit at 0, a tile at -0.1 goes to 39.9,
        // exactly 10 past the one at 29.9.
        if (t.position().x < leftLimit.x) t.set_position(t.position() + offset);
    }
}

// --- Spawning -----------------------------------------------------------------------------------

Routine ScrollBackground::Spawner() {
    for (;;) {
        co_await wait(kSpawnEvery);
        // Tested after the wait, so a run that ends in the middle of an interval spawns nothing
        // more. The first thing also comes one full interval after the start.
        if (!spawning_) co_return;
        spawn();
    }
}

void ScrollBackground::spawn() {
    Random& random = engine().random();
    const int a = random.range(0, kKinds);
    const int b = random.range(0, 3);
    SpawnPosition = b == 2 ? LeftPosition : b == 1 ? MiddlePosition : RightPosition;
    // Overrides the lane just drawn: kind 2 with b == 1 still comes along LeftPosition, while kind
    // 5 with b == 1 keeps MiddlePosition.
    if (a < kGroundKinds) SpawnPosition = LeftPosition;

    Object* kind = a < static_cast<int>(SpawnObjects.size()) ? SpawnObjects[a].get() : nullptr;
    if (!kind) {
        engine().log().content_error("the runner has no thing of kind " + std::to_string(a));
        return;
    }
    Object& thing = engine().instantiate(*kind, SpawnPosition);
    thing.set_active(true);  // the kinds wait, switched off, for their copies
    Temp = thing.ref();
    if (thing.child_count() == 1) thing.child(0)->transform.set_local_position(kOnlyChildAt);

    // This is a duration, so a smaller value means a faster thing. From x = 12 to -12, 4 s gives 6
    // units per second and 1.5 s gives 16. The clamped value is stored back in the field.
    ObjectFallSpeed = std::clamp(ObjectFallSpeed, kFastestCrossing, kSlowestCrossing);
    // Past the left edge a thing is gone for good: it is removed there, so that a long run
    // does not pile up things nobody sees.
    Ref<Object> on = thing.ref();
    engine()
        .tweens()
        .move_x(thing, kSpawnEndX, ObjectFallSpeed)
        .ease(Ease::Linear)
        .on_complete([on] {
            if (Object* o = on.get()) o->destroy();
        });
    engine().log().info(" Falling  Speed is == " + std::to_string(ObjectFallSpeed));
}

// --- The bird -----------------------------------------------------------------------------------

void ScrollBackground::fly_bird_out() {
    // The two legs start each other from their completion callbacks, 9 s out and 5 s back. The
    // round ends by itself once the bird or this behaviour is gone.
    Object* bird = Bird.get();
    if (!bird) return;
    Ref<ScrollBackground> self = ref<ScrollBackground>();
    engine()
        .tweens()
        .move_local(*bird, kBirdFar, kBirdOutTime)
        .ease(Ease::Linear)
        .on_complete([self] {
            if (ScrollBackground* s = self.get()) s->fly_bird_back();
        });
}

void ScrollBackground::fly_bird_back() {
    Object* bird = Bird.get();
    if (!bird) return;
    // A negative x scale mirrors the bird for the way back; the callback below turns it round
    // again before the next leg out.
    bird->transform.set_local_scale({-1.0f, 1.0f, 1.0f});
    Ref<ScrollBackground> self = ref<ScrollBackground>();
    Ref<Object> on = bird->ref();
    engine()
        .tweens()
        .move_local(*bird, kBirdBack, kBirdBackTime)
        .ease(Ease::Linear)
        .on_complete([self, on] {
            if (Object* b = on.get()) b->transform.set_local_scale({1.0f, 1.0f, 1.0f});
            if (ScrollBackground* s = self.get()) s->fly_bird_out();
        });
}

// --- Buttons ------------------------------------------------------------------------------------

void ScrollBackground::Baby_Jump() {
    if (Object* a = arrow.get()) a->set_active(false);
    Object* baby = Baby.get();
    if (!baby) return;
    // The push follows the up axis of this behaviour's own object, so a tilt of the baby does not
    // turn the jump.
    if (auto* body = required<RigidBody>(*baby, "rigid body"))
        body->add_force(object().transform.up() * kJumpForce);
}

void ScrollBackground::RightButton() {
    // The shift is a target in local x, not a step: a second press to the right leaves the carrier
    // at 0.7.
    if (Object* c = Car.get()) engine().tweens().move_local_x(*c, kCarShift, kCarShiftTime);
}

void ScrollBackground::LeftButton() {
    if (Object* c = Car.get()) engine().tweens().move_local_x(*c, -kCarShift, kCarShiftTime);
}

void ScrollBackground::PauseButton() {
    // PauseNumber and the time scale change together; setting one alone would make the next press
    // do the wrong half.
    if (PauseNumber == 0) {
        engine().time().set_time_scale(0.0f);
        PauseNumber = 1;
    } else {
        engine().time().set_time_scale(1.0f);
        PauseNumber = 0;
    }
}

void ScrollBackground::ExitGame() {
    // Exit can be pressed while paused, and a scale left at 0 would hold still whatever runs on
    // scaled time in the next scene.
    engine().time().set_time_scale(1.0f);
    engine().scenes().load(kHubPosition);
    engine().services().ads().HideBanner();
}

void ScrollBackground::ReplayGame() {
    engine().time().set_time_scale(1.0f);
    engine().scenes().reload();
}

// --- The end ------------------------------------------------------------------------------------

void ScrollBackground::EffectOn() {
    // The time scale is left alone, so tiles go on scrolling and things already on their way
    // finish their crossing behind the raised interface.
    spawning_ = false;
    if (Object* b = Baby.get()) b->set_active(false);
    if (Object* c = canvas.get()) {
        if (auto* layer = required<Canvas>(*c, "canvas")) layer->sorting_order = kEndCanvasOrder;
    }
}

}  // namespace nestling
