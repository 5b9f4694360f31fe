#include "autoplay/demo.h"

#include <cmath>
#include <cstdio>

#include "autoplay/achievements_play.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "progress/coin_counter.h"

namespace nestling::autoplay {

// Scene activations, reported by the scene manager during a tick and read after it. The
// manager keeps its listener for the engine's life, so it holds this weakly.
struct Demo::Watch {
    int activations = 0;
};

namespace {

constexpr float kLookFirst = 0.1f;  // seconds

// One visit: a panel left open over the game (by a child mashing the screen) is closed first.
// The child looks a moment before it acts: an interstitial the scene asks for as it starts
// shows a tick or two later, and the demo closes it before the child's first touch, which
// would otherwise land on the ad and be lost.
Play visit(Child& child, PlayScene play) {
    co_await child.wait(kLookFirst);
    co_await close_achievements(child);
    co_await play(child);
}

}  // namespace

Demo::Demo(Engine& engine, Players players, Options options)
    : engine_(engine),
      players_(std::move(players)),
      options_(std::move(options)),
      child_(engine),
      watch_(std::make_shared<Watch>()),
      content_errors_(engine.log().content_errors()) {
    std::weak_ptr<Watch> watch = watch_;
    engine_.scenes().on_scene_active([watch](const Scene&) {
        if (auto w = watch.lock()) ++w->activations;
    });
}

Demo::~Demo() = default;

void Demo::after_tick() {
    if (state_ != State::playing) return;
    if (engine_.log().content_errors() != content_errors_) {
        fail("content error: " + engine_.log().last_content_error());
        return;
    }
    if (watch_->activations > 0) {
        scenes_ += watch_->activations;
        watch_->activations = 0;
        begin_visit();
        if (state_ != State::playing) return;
    }
    if (!player_ || ad_holds()) return;

    child_.tick();
    if (child_.failed()) {
        fail(child_.failure());
        return;
    }
    if (child_.all_played()) {
        finish_round();
        return;
    }
    if (++visit_ticks_ > bound_ticks_) {
        char bound[32];
        std::snprintf(bound, sizeof bound, "%g", static_cast<double>(player_.bound_seconds));
        fail(std::string("did not finish within ") + bound + " s");
    }
}

void Demo::begin_visit() {
    play_ = Play();  // ends the last scene's play, wherever it was
    child_.new_visit();
    scene_ = engine_.scenes().active_name();
    player_ = players_.find(scene_);
    if (!player_) {
        fail("no player for this scene");
        return;
    }
    visit_ticks_ = 0;
    bound_ticks_ = static_cast<int>(std::ceil(player_.bound_seconds * Child::kTicksPerSecond));
    play_ = visit(child_, player_.play);
    play_.begin();
}

bool Demo::ad_holds() {
    const std::optional<Vec2> close = child_.where("InterstitialClose");
    if (closing_ad_) {
        // The press went down on the close button last tick; let it go there.
        child_.release();
        closing_ad_ = false;
        return true;
    }
    if (close) {
        child_.press(*close);
        closing_ad_ = true;
        return true;
    }
    return child_.sees("Interstitial") || child_.sees("RewardedPanel");
}

void Demo::fail(const std::string& why) {
    state_ = State::failed;
    failure_ = scene_.empty() ? why : scene_ + ": " + why;
    play_ = Play();
    if (options_.say) options_.say("demo failed: " + failure_);
}

void Demo::stop(const std::string& why) {
    if (state_ == State::playing) fail(why);
}

bool Demo::hand_over(const std::string& scene) {
    if (state_ != State::playing) return false;
    state_ = State::complete;
    play_ = Play();
    engine_.log().info("demo: handed over to a person");
    engine_.scenes().load(scene);
    return true;
}

void Demo::finish_round() {
    if (options_.say)
        options_.say("demo complete: scenes=" + std::to_string(scenes_) +
                     " coins=" + std::to_string(total_coins(engine_)));
    if (!options_.rounds) {
        state_ = State::complete;
        play_ = Play();
        return;
    }
    scenes_ = 0;
    child_.new_round();
    // The hub's play that ended the round is done; the next visit of the hub starts the next.
    begin_visit();
}

}  // namespace nestling::autoplay
