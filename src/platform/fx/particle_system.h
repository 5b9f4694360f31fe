#pragma once
// A particle effect: play, stop, is-playing. Each live particle is drawn as a small sprite in
// world units at the effect's sorting order. Play on a playing effect carries on (it does not
// restart); stop ends emission and lets the live particles finish their lives.
//
// Particles live in world space: once emitted they no longer follow the emitter. They move in
// scaled time, so time scale 0 freezes them. Sizes, speeds and shapes are world units whatever
// the emitter's scale.
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/fx/keys.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace nestling {

struct Particle {
    Vec2 position;     // world units
    float size;        // world units, the sprite's height
    float rotation;    // degrees
    Color color;       // unclamped, as every colour; drawing clamps
    int sprite_index;  // into ParticleSystem::sprites; -1 (no sprites): a soft dot
};

enum class EmitterShape {
    Point,   // all from the emitter's position
    Line,    // along the emitter's x axis, shape_size long, centred on it
    Circle,  // anywhere inside a disc of radius shape_size
};

// The parameters of an effect: plain data, from the presets or written by content.
struct ParticleSettings {
    // A play emits `burst` particles at once, then `rate` per second for `duration` seconds. A
    // looping effect starts a new cycle, burst included, every `duration` seconds until stopped.
    int burst = 0;
    float rate = 10.0f;
    float duration = 1.0f;
    bool looping = false;
    // Live particles at most (itself capped at kParticleLimit); emission beyond it is dropped.
    int max_particles = 100;

    EmitterShape shape = EmitterShape::Point;
    float shape_size = 1.0f;  // line length or circle radius

    float lifetime_min = 1.0f, lifetime_max = 1.0f;  // seconds
    float speed_min = 1.0f, speed_max = 1.0f;        // units per second
    // Degrees counter-clockwise from the emitter's x axis (90: up for an unrotated emitter),
    // spread evenly over `spread` degrees around it (360: all around).
    float direction = 90.0f;
    float spread = 0.0f;
    Vec2 gravity{};        // units per second squared, in world axes (negative y falls)
    float damping = 0.0f;  // share of its speed a particle loses per second (air, water)
    // A sideways sway in world x, `sway` units either side, `sway_frequency` times a second:
    // fluttering confetti, swaying balloons, wobbling bubbles.
    float sway = 0.0f;
    float sway_frequency = 1.0f;

    float size_min = 0.2f, size_max = 0.2f;    // at birth
    std::vector<Key<float>> size_over_life{};  // factor on the birth size; empty: constant

    std::vector<Color> colors{};                // each particle picks one; empty: white
    std::vector<Key<Color>> color_over_life{};  // multiplies the picked colour; empty: none
    // With sprites that have colours of their own (emoji), false keeps them: only the alpha of
    // the picked colour applies. Soft dots always take the full colour.
    bool tint_sprites = true;
    // An alpha flicker: at depth 1 the alpha dips to 0 `twinkle_frequency` times a second.
    float twinkle = 0.0f;
    float twinkle_frequency = 4.0f;

    float rotation_min = 0.0f, rotation_max = 0.0f;  // at birth, degrees
    float spin_min = 0.0f, spin_max = 0.0f;          // degrees per second
};

class ParticleSystem : public Cloneable<ParticleSystem, Behaviour>, public Drawable {
public:
    // The most particles any one effect keeps alive, whatever its settings say.
    static constexpr int kParticleLimit = 500;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings s, std::vector<Sprite> pictures = {})
        : settings(std::move(s)), sprites(std::move(pictures)) {}

    ParticleSettings settings;
    std::vector<Sprite> sprites;  // the pictures particles pick from; empty: soft dots
    bool play_on_start = false;   // ambient effects that run from the scene's start

    // Starts emitting; on a playing effect it does nothing.
    void play();
    // Stops emitting; live particles finish their lives.
    void stop();
    // From play until stop, or for an effect that does not loop until its emission is over and
    // its last particle gone.
    bool is_playing() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void awake() override;
    void start() override;
    void update() override;

private:
    // What the simulation keeps per particle besides what is drawn; parallel to particles_.
    struct Motion {
        Vec2 origin;     // position before sway
        Vec2 velocity;   // units per second
        float age;       // seconds
        float lifetime;  // seconds
        float birth_size;
        float spin;   // degrees per second
        float phase;  // radians, desynchronises sway and twinkle
        Color birth_color;
    };

    void emit(float dt);
    void spawn(int count);
    void advance(float dt);
    void look(Particle& p, const Motion& m) const;
    int capacity() const;

    std::vector<Particle> particles_;
    std::vector<Motion> motions_;
    Random random_;
    bool playing_ = false;
    bool emitting_ = false;
    bool burst_due_ = false;
    float cycle_time_ = 0.0f;   // seconds into the current emission cycle
    float emit_credit_ = 0.0f;  // fractional particles owed by the rate
};

}  // namespace nestling
