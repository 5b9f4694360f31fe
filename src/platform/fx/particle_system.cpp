/*
 * Simulates an effect as two parallel vectors, particles_ for what is drawn and motions_ for what
 * drives it: one index means the same particle in both, so they grow and shrink together. Each
 * update ages and moves the live particles first and emits afterwards, so a newborn is shown at
 * age 0 before it moves. play() arms the burst, cycle clock and credit that emit() uses up; stop()
 * only cuts emission and leaves advance() to run the rest out. awake() has to come before the
 * first spawn, since it seeds the generator that spawn() draws from.
 */
#include "platform/fx/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace nestling {
namespace {

constexpr float kTwoPi = 6.28318530717958f;
constexpr float kRadiansPerDegree = kTwoPi / 360.0f;

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ParticleSystem::awake() {
    // An effect draws from its own generator, seeded once from the game's, so that how many
    // particles it emits never shifts the game's own random picks.
    random_.seed(
        static_cast<std::uint64_t>(engine().random().range(0, std::numeric_limits<int>::max())));
}

void ParticleSystem::start() {
    if (play_on_start) play();
}

void ParticleSystem::play() {
    // After stop() this no longer returns early, so a new play can begin while particles of the
    // last one are still alive.
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    burst_due_ = true;
    cycle_time_ = 0.0f;
    emit_credit_ = 0.0f;
}

void ParticleSystem::stop() {
    playing_ = false;
    emitting_ = false;
}

int ParticleSystem::capacity() const {
    // A negative max_particles counts as 0, so nothing is emitted.
    return std::clamp(settings.max_particles, 0, kParticleLimit);
}

void ParticleSystem::update() {
    const float dt = engine().time().delta_time();
    if (dt <= 0.0f) return;  // time scale 0: frozen
    advance(dt);
    if (emitting_) emit(dt);
    // Ends a one-shot play by itself: emission is over and the last particle has gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::emit(float dt) {
    if (burst_due_) {
        burst_due_ = false;
        spawn(settings.burst);
    }
    // The fraction is carried from tick to tick: rate 10 at 1/60 s adds about 0.17, so one
    // particle comes out roughly every sixth tick.
    emit_credit_ += settings.rate * dt;
    const float whole = std::floor(emit_credit_);
    emit_credit_ -= whole;
    // Capped before the cast so that a huge rate cannot overflow the int. What spawn() drops for
    // lack of room is not owed later.
    spawn(static_cast<int>(std::min(whole, static_cast<float>(kParticleLimit))));

    cycle_time_ += dt;
    if (cycle_time_ < settings.duration) return;
    if (!settings.looping) {
        // With duration 0 the burst and one tick's share of the rate have already gone out by now.
        emitting_ = false;
    } else if (settings.duration > 0.0f) {
        // Keeps the overshoot so cycles do not drift: 1.25 s into a 1 s cycle becomes 0.25. A tick
        // spanning several cycles still arms a single burst, emitted on the next tick.
        cycle_time_ = std::fmod(cycle_time_, settings.duration);
        burst_due_ = true;
    }
}

void ParticleSystem::spawn(int count) {
    const ParticleSettings& s = settings;
    // Goes negative when max_particles was lowered below the live count; the check below then
    // emits nothing.
    count = std::min(count, capacity() - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    const Vec2 emitter = object().transform.position().xy();
    const float turn = object().transform.rotation();
    const float axis = turn * kRadiansPerDegree;
    for (int i = 0; i < count; ++i) {
        Vec2 at = emitter;
        if (s.shape == EmitterShape::Line) {
            const float along = random_.range(-0.5f, 0.5f) * s.shape_size;
            at = at + Vec2{std::cos(axis), std::sin(axis)} * along;
        } else if (s.shape == EmitterShape::Circle) {
            // The square root spreads points evenly over the disc instead of bunching them
            // at the centre.
            const float r = std::sqrt(random_.range(0.0f, 1.0f)) * s.shape_size;
            const float a = random_.range(0.0f, kTwoPi);
            at = at + Vec2{std::cos(a), std::sin(a)} * r;
        }
        const float half_spread = s.spread * 0.5f;
        const float heading =
            (turn + s.direction + random_.range(-half_spread, half_spread)) * kRadiansPerDegree;
        const float speed = random_.range(s.speed_min, s.speed_max);

        Color color = s.colors.empty() ? Color{}
                                       : s.colors[static_cast<std::size_t>(
                                             random_.range(0, static_cast<int>(s.colors.size())))];
        // Whitens the colour but keeps the picked alpha, so a picture shows its own colours and
        // can still be translucent.
        if (!sprites.empty() && !s.tint_sprites) color = Color{1.0f, 1.0f, 1.0f, color.a};
        const int sprite =
            sprites.empty() ? -1 : random_.range(0, static_cast<int>(sprites.size()));

        Motion m{};
        m.origin = at;
        m.velocity = Vec2{std::cos(heading), std::sin(heading)} * speed;
        m.age = 0.0f;
        // The floor of a millisecond keeps look() from dividing by zero.
        m.lifetime = std::max(random_.range(s.lifetime_min, s.lifetime_max), 1e-3f);
        m.birth_size = random_.range(s.size_min, s.size_max);
        m.spin = random_.range(s.spin_min, s.spin_max);
        m.phase = random_.range(0.0f, kTwoPi);
        m.birth_color = color;

        Particle p{};
        p.rotation = random_.range(s.rotation_min, s.rotation_max);
        p.sprite_index = sprite;
        // Fills in position, size and colour now, because the particle is drawn before its first
        // advance().
        look(p, m);
        particles_.push_back(p);
        motions_.push_back(m);
    }
}

void ParticleSystem::advance(float dt) {
    const ParticleSettings& s = settings;
    // Damping 2 over 0.1 s keeps 0.8 of the velocity; without the floor at 0 a long tick would
    // turn particles around.
    const float keep = std::max(0.0f, 1.0f - s.damping * dt);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Motion m = motions_[i];
        Particle p = particles_[i];
        m.age += dt;
        if (m.age >= m.lifetime) continue;
        // Velocity changes first and the new value moves the particle in the same tick.
        m.velocity = (m.velocity + s.gravity * dt) * keep;
        m.origin = m.origin + m.velocity * dt;
        p.rotation += m.spin * dt;
        look(p, m);
        // Compacts in place, keeping birth order (older particles draw first).
        particles_[kept] = p;
        motions_[kept] = m;
        ++kept;
    }
    particles_.resize(kept);
    motions_.resize(kept);
}

// Position, size and colour of a particle from its motion at its current age.
void ParticleSystem::look(Particle& p, const Motion& m) const {
    const ParticleSettings& s = settings;
    const float life = m.age / m.lifetime;
    // Worked out from the age and added to origin only for drawing, so the sway never builds up in
    // the path.
    const float sway = s.sway * std::sin(kTwoPi * s.sway_frequency * m.age + m.phase);
    p.position = m.origin + Vec2{sway, 0.0f};
    p.size = m.birth_size * sample(s.size_over_life, life, KeyEase::Linear, 1.0f);
    p.color = multiply(m.birth_color, sample(s.color_over_life, life, KeyEase::Linear, Color{}));
    if (s.twinkle > 0.0f) {
        // dip runs from 0 to 1, so twinkle 0.6 moves the alpha factor between 1 and 0.4.
        const float dip = 0.5f + 0.5f * std::sin(kTwoPi * s.twinkle_frequency * m.age + m.phase);
        p.color.a *= 1.0f - s.twinkle * dip;
    }
}

}  // namespace nestling
