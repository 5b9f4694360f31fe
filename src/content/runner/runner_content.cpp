/*
 * Assembles the runner scene around one ScrollBackground, which the builders fill with refs to
 * what they make.
 */
#include "content/runner/runner_content.h"

#include "content/common/feedback_pool.h"
#include "content/progress/mini_game_hud.h"
#include "content/runner/runner_builders.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "scenes/runner/scroll_background.h"

namespace nestling {

void runner_content(Scene& s) {
    auto& run = s.create("RunnerController").add<ScrollBackground>();
    // Assigns the Feedback base part alone. It comes before Wrong is set, so that it cannot
    // overwrite it.
    static_cast<Feedback&>(run) = add_feedback_pool(s);
    run.Wrong = s.create("Wrong").add<AudioSource>("sounds/runner_bump").ref<AudioSource>();
    const runner::Builder b{s, s.engine().services().assets(), run};
    runner::add_world(b);
    runner::add_spawn_kinds(b);
    // Home is the runner's Exit; no Next shows and there is no reward board.
    MiniGameHud hud = add_mini_game_hud(s, run, runner::kInterfaceOrder, {.board = false});
    // The interface hangs on the hud's canvas, so the hud has to be made first.
    runner::add_interface(b, hud.canvas);
}

}  // namespace nestling
