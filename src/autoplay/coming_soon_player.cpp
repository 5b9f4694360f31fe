/*
 * Leaves a placeholder scene by its Home button, after checking that the title reads exactly
 * Coming soon; any other title fails the play.
 */
#include "autoplay/coming_soon_player.h"

namespace nestling::autoplay {

Play ComingSoonPlayer::play(Child& child) {
    const std::string scene = child.scene();
    if (child.text("Title") != "Coming soon") {
        child.fail("no player for this scene");
        co_await child.ticks(1);
    }
    co_await child.wait(0.5f);
    co_await child.tap("Home");
    co_await child.until([&] { return child.scene() != scene; }, 2.0f, "the way out by Home");
}

}  // namespace nestling::autoplay
