#pragma once
// A scene's player: finishes one visit of its scene the way a child would, within a time bound,
// and leaves by the scene's own way out. Each scene has one, registered by the scene's name.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "autoplay/child.h"
#include "autoplay/play.h"

namespace nestling::autoplay {

class Player {
public:
    virtual ~Player() = default;
    // Seconds of play within which the visit must end (the scene left); ads that hold the game
    // do not count.
    virtual float bound_seconds() const = 0;
    // From the scene's start to its way out. A scene that leaves by itself may end the visit
    // while the play still waits.
    virtual Play play(Child& child) = 0;
};

class Players {
public:
    using Make = std::function<std::unique_ptr<Player>()>;

    void add(const std::string& scene, Make make) { by_scene_[scene] = std::move(make); }
    template <class P>
    void add(const std::string& scene) {
        add(scene, [] { return std::make_unique<P>(); });
    }
    // Plays a scene that has no player of its own (a screen that is not built yet).
    void set_fallback(Make make) { fallback_ = std::move(make); }

    // The player for a visit of `scene`; nullptr when there is none.
    std::unique_ptr<Player> make(const std::string& scene) const {
        if (auto it = by_scene_.find(scene); it != by_scene_.end()) return it->second();
        return fallback_ ? fallback_() : nullptr;
    }

private:
    std::map<std::string, Make> by_scene_;
    Make fallback_;
};

// The players of every built scene of the game.
Players game_players();

}  // namespace nestling::autoplay
