// The shell's scenes: the splash and the boot bar, the main menu, the loading screen and the
// "coming soon" screen of a game not built yet. (The hub has a file of its own.)
#include "autoplay/achievements_play.h"
#include "autoplay/players.h"

namespace nestling::autoplay {

Play play_waiting(Child& child) {
    // Watching the screen until the scene moves on; the demo's bound catches a scene that never
    // does.
    for (;;) co_await child.ticks(60);
}

Play play_main_menu(Child& child) {
    co_await child.until([&] { return child.sees("Play"); }, 5.0f, "the Play button");
    // The pram rolls in first: a child watches it arrive before tapping.
    co_await child.wait(3.0f);
    const std::vector<std::string> popups{"GateClose", "ThankYouClose", "AcceptPrivacy", "NoExit",
                                          "CloseCredits"};
    co_await child.close_any(popups);
    // The trophy beside Home shows what there is to win (and takes any reward waiting).
    co_await visit_achievements(child);
    co_await child.tap("Play");
    co_await child.until([&] { return child.scene() != "MainMenu"; }, 2.0f, "the hub after Play");
}

Play play_loading(Child& child) {
    co_await child.until([&] { return child.sees("TapToContinue"); }, 12.0f, "\"Tap to play!\"");
    co_await child.tap("ContinueButton");
    co_await child.until([&] { return child.scene() != "Loading"; }, 2.0f,
                         "the game after the tap");
}

Play play_coming_soon(Child& child) {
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
