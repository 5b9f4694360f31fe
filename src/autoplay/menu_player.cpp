#include "autoplay/menu_player.h"

namespace nestling::autoplay {

Play MenuPlayer::play(Child& child) {
    co_await child.until([&] { return child.sees("Play"); }, 5.0f, "the Play button");
    // The pram rolls in first: a child watches it arrive before tapping.
    co_await child.wait(3.0f);
    co_await child.tap("Play");
    co_await child.until([&] { return child.scene() != "MainMenu"; }, 2.0f, "the hub after Play");
}

}  // namespace nestling::autoplay
