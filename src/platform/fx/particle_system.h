#pragma once
// A particle effect: play, stop, is-playing. Each live particle is drawn as a small sprite in
// world units at the effect's sorting order. Play on a playing effect carries on (it does not
// restart); stop ends emission and lets the live particles fade.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace nestling {

struct Particle {
    Vec2 position;      // world units
    float size;         // world units, the sprite's height
    float rotation;     // degrees
    Color color;
    int sprite_index;   // into ParticleSystem::sprites
};

class ParticleSystem : public Cloneable<ParticleSystem, Drawable> {
public:
    std::vector<Sprite> sprites;  // the pictures particles pick from; empty: soft dots

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    std::vector<Particle> particles_;
    bool playing_ = false;
};

}  // namespace nestling
