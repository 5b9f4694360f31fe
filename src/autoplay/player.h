#pragma once
// A scene's player: a function that finishes one visit of its scene the way a child would,
// within a time bound, and leaves by the scene's own way out. The scene table pairs each built
// scene with its player.
#include <map>
#include <string>

#include "autoplay/child.h"
#include "autoplay/play.h"

namespace nestling::autoplay {

// From the scene's start to its way out. A scene that leaves by itself may end the visit while
// the play still waits.
using PlayScene = Play (*)(Child& child);

struct Player {
    PlayScene play = nullptr;
    // Seconds of play within which the visit must end (the scene left); ads that hold the game
    // do not count.
    float bound_seconds = 0.0f;

    explicit operator bool() const { return play != nullptr; }
};

class Players {
public:
    void add(const std::string& scene, Player player) { by_scene_[scene] = player; }
    // Plays a scene that has no player of its own (a screen that is not built yet).
    void set_fallback(Player player) { fallback_ = player; }

    const Player& fallback() const { return fallback_; }
    // The player for a visit of `scene`; an empty one when there is none.
    Player find(const std::string& scene) const {
        if (auto it = by_scene_.find(scene); it != by_scene_.end()) return it->second;
        return fallback_;
    }

private:
    std::map<std::string, Player> by_scene_;
    Player fallback_;
};

}  // namespace nestling::autoplay
