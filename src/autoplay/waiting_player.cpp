#include "autoplay/waiting_player.h"

namespace nestling::autoplay {

Play WaitingPlayer::play(Child& child) {
    // Watching the screen until the scene moves on; the demo's bound catches a scene that never
    // does.
    for (;;) co_await child.ticks(60);
}

}  // namespace nestling::autoplay
