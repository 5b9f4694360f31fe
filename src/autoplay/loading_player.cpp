/*
 * Taps through the loading screen and finishes once the scene has changed.
 */
#include "autoplay/loading_player.h"

namespace nestling::autoplay {

Play LoadingPlayer::play(Child& child) {
    // Limits of 12 and 2 seconds total 14, within bound_seconds' 20.
    co_await child.until([&] { return child.sees("TapToContinue"); }, 12.0f, "\"Tap to play!\"");
    co_await child.tap("ContinueButton");
    co_await child.until([&] { return child.scene() != "Loading"; }, 2.0f,
                         "the game after the tap");
}

}  // namespace nestling::autoplay
