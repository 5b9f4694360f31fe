/*
 * Fills in the numbers for the game's particle effects and returns them by value, so a caller can
 * adjust its copy without touching the preset. celebration() chooses among six short effects, and
 * the functions after it give looping streams and a burst of coins. Each preset starts from a
 * default ParticleSettings, so a field it does not mention keeps its default. max_particles leaves
 * room above what burst, rate and lifetime keep alive together; check that again when raising one
 * of them.
 */
#include "platform/fx/particle_presets.h"

namespace nestling {
namespace {

// Bright, friendly colours that read well on the game's pale rooms.
constexpr Color kRed{0.96f, 0.29f, 0.31f, 1.0f};
constexpr Color kOrange{1.0f, 0.62f, 0.18f, 1.0f};
constexpr Color kYellow{1.0f, 0.86f, 0.22f, 1.0f};
constexpr Color kGreen{0.36f, 0.8f, 0.38f, 1.0f};
constexpr Color kBlue{0.27f, 0.6f, 0.96f, 1.0f};
constexpr Color kPurple{0.66f, 0.42f, 0.92f, 1.0f};
constexpr Color kPink{1.0f, 0.52f, 0.76f, 1.0f};
constexpr Color kGold{1.0f, 0.8f, 0.2f, 1.0f};

// Full alpha until `from` of the life, then fading to nothing.
std::vector<Key<Color>> fade_out(float from) {
    // from must lie between 0 and 1. With 0.8 the alpha is still 1 at 0.8 of the life, 0.5 at 0.9
    // and 0 at the end; the keys stay white, so only alpha changes.
    return {{0.0f, {1, 1, 1, 1}}, {from, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
}

ParticleSettings confetti() {
    ParticleSettings s;
    s.burst = 90;
    s.rate = 0.0f;
    s.duration = 0.0f;
    s.max_particles = 120;
    s.lifetime_min = 2.6f, s.lifetime_max = 3.4f;
    s.speed_min = 7.0f, s.speed_max = 12.0f;
    s.spread = 150.0f;
    // Strong air drag: the pieces shoot out, stall and drift down at about 4 units a second.
    s.gravity = {0.0f, -6.0f};
    // The drift speed is gravity over damping, 6 / 1.5 = 4, so changing either alone changes how
    // fast the pieces fall.
    s.damping = 1.5f;
    s.sway = 0.45f, s.sway_frequency = 1.2f;
    s.size_min = 0.18f, s.size_max = 0.3f;
    s.colors = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple, kPink};
    s.color_over_life = fade_out(0.8f);
    s.rotation_min = 0.0f, s.rotation_max = 360.0f;
    s.spin_min = -540.0f, s.spin_max = 540.0f;
    return s;
}

ParticleSettings stars() {
    ParticleSettings s;
    s.burst = 30;
    s.rate = 0.0f;
    s.duration = 0.0f;
    s.max_particles = 40;
    s.lifetime_min = 1.3f, s.lifetime_max = 2.0f;
    s.speed_min = 3.5f, s.speed_max = 7.5f;
    s.spread = 360.0f;
    s.gravity = {0.0f, -2.0f};
    s.damping = 2.2f;
    s.size_min = 0.45f, s.size_max = 0.75f;
    // Grows past its later size by 0.15 of the life, settles at 0.3, then shrinks slowly; for a
    // star living 2 s the growth takes 0.3 s.
    s.size_over_life = {{0.0f, 0.3f}, {0.15f, 1.15f}, {0.3f, 1.0f}, {1.0f, 0.6f}};
    s.colors = {kGold, kYellow, {1.0f, 0.95f, 0.7f, 1.0f}};
    s.color_over_life = fade_out(0.7f);
    s.tint_sprites = false;
    s.twinkle = 0.5f, s.twinkle_frequency = 5.0f;
    s.rotation_min = 0.0f, s.rotation_max = 360.0f;
    s.spin_min = -120.0f, s.spin_max = 120.0f;
    return s;
}

ParticleSettings hearts() {
    ParticleSettings s;
    s.burst = 10;
    s.rate = 10.0f;
    s.duration = 1.0f;
    s.max_particles = 40;
    s.shape = EmitterShape::Circle;
    s.shape_size = 0.6f;
    s.lifetime_min = 1.8f, s.lifetime_max = 2.6f;
    s.speed_min = 1.2f, s.speed_max = 2.2f;
    s.spread = 40.0f;
    s.gravity = {0.0f, 0.6f};  // rising ever so slightly faster, like something light
    // Lift over drag gives 0.6 / 0.3 = 2, the speed the hearts tend towards, near the top of their
    // starting range.
    s.damping = 0.3f;
    s.sway = 0.25f, s.sway_frequency = 0.8f;
    s.size_min = 0.5f, s.size_max = 0.8f;
    s.size_over_life = {{0.0f, 0.2f}, {0.15f, 1.0f}};
    s.colors = {kPink, kRed, {1.0f, 0.68f, 0.8f, 1.0f}};
    s.color_over_life = fade_out(0.75f);
    s.tint_sprites = false;
    s.rotation_min = -15.0f, s.rotation_max = 15.0f;
    return s;
}

ParticleSettings balloons() {
    ParticleSettings s;
    s.burst = 6;
    s.rate = 6.0f;
    s.duration = 1.5f;
    s.max_particles = 40;
    s.shape = EmitterShape::Line;
    s.shape_size = 12.0f;
    // Slow enough to watch, fast enough to cross the 10-unit screen within a life.
    s.lifetime_min = 4.5f, s.lifetime_max = 5.5f;
    // Drag aside, even the slowest and shortest-lived balloon rises 1.8 * 4.5 = 8.1 units by its
    // speed and about 0.5 * 0.3 * 4.5 * 4.5 = 3 more by the lift, 11 in all. Lowering speed or
    // lifetime uses up that margin.
    s.speed_min = 1.8f, s.speed_max = 2.6f;
    s.spread = 6.0f;
    s.gravity = {0.0f, 0.3f};
    s.sway = 0.3f, s.sway_frequency = 0.5f;
    s.size_min = 0.8f, s.size_max = 1.1f;
    s.colors = {kRed, kYellow, kGreen, kBlue, kPurple, kPink};
    s.color_over_life = fade_out(0.9f);
    s.tint_sprites = false;
    s.rotation_min = -8.0f, s.rotation_max = 8.0f;
    s.spin_min = -10.0f, s.spin_max = 10.0f;
    return s;
}

ParticleSettings bubbles() {
    ParticleSettings s;
    s.burst = 8;
    s.rate = 16.0f;
    s.duration = 2.0f;
    s.max_particles = 60;
    s.shape = EmitterShape::Circle;
    s.shape_size = 2.5f;
    s.lifetime_min = 2.0f, s.lifetime_max = 3.2f;
    s.speed_min = 0.6f, s.speed_max = 1.4f;
    s.spread = 70.0f;
    s.gravity = {0.0f, 0.25f};
    s.damping = 0.4f;
    s.sway = 0.2f, s.sway_frequency = 1.4f;
    s.size_min = 0.25f, s.size_max = 0.6f;
    // The final swell from 1.1 to 1.3 overlaps the fade that starts at 0.88, so a bubble grows as
    // it vanishes.
    s.size_over_life = {{0.0f, 0.4f}, {0.2f, 1.0f}, {0.9f, 1.1f}, {1.0f, 1.3f}};
    s.colors = {
        {0.55f, 0.85f, 1.0f, 0.8f}, {0.75f, 0.95f, 1.0f, 0.75f}, {0.95f, 0.75f, 1.0f, 0.75f}};
    s.color_over_life = fade_out(0.88f);  // a quick pop at the end
    s.tint_sprites = false;
    return s;
}

ParticleSettings sparkles() {
    ParticleSettings s;
    s.burst = 36;
    s.rate = 20.0f;
    s.duration = 0.5f;
    s.max_particles = 60;
    s.lifetime_min = 0.8f, s.lifetime_max = 1.4f;
    s.speed_min = 2.0f, s.speed_max = 5.5f;
    s.spread = 360.0f;
    s.damping = 2.5f;
    s.size_min = 0.2f, s.size_max = 0.42f;
    // Shrinking to 0 ends the sparkle, so no fade is set here.
    s.size_over_life = {{0.0f, 0.2f}, {0.2f, 1.0f}, {1.0f, 0.0f}};
    s.colors = {
        kYellow, {1.0f, 0.95f, 0.55f, 1.0f}, {0.55f, 0.88f, 1.0f, 1.0f}, {1.0f, 0.7f, 0.9f, 1.0f}};
    s.tint_sprites = false;
    s.twinkle = 0.8f, s.twinkle_frequency = 9.0f;
    s.spin_min = -200.0f, s.spin_max = 200.0f;
    return s;
}

}  // namespace

ParticleSettings celebration(Celebration kind) {
    // Without a default case a compiler can warn when a new Celebration is not handled; the return
    // after the switch serves a value outside the enum.
    switch (kind) {
        case Celebration::Confetti:
            return confetti();
        case Celebration::Stars:
            return stars();
        case Celebration::Hearts:
            return hearts();
        case Celebration::Balloons:
            return balloons();
        case Celebration::Bubbles:
            return bubbles();
        case Celebration::Sparkles:
            return sparkles();
    }
    return confetti();
}

ParticleSettings stream_of_drops(Color colour, float direction) {
    ParticleSettings s;
    s.looping = true;
    s.rate = 45.0f;
    s.max_particles = 60;
    s.lifetime_min = 0.4f, s.lifetime_max = 0.5f;
    s.speed_min = 0.8f, s.speed_max = 1.1f;
    // On the same scale as the -90 that shower_water() uses for straight down. Over 0.5 s gravity
    // adds 0.5 * 9 * 0.25, about 1.1 units of fall, against at most 0.55 from the starting speed,
    // so the stream soon bends down.
    s.direction = direction;
    s.spread = 8.0f;
    s.gravity = {0.0f, -9.0f};
    s.size_min = 0.1f, s.size_max = 0.15f;
    s.colors = {colour};
    return s;
}

ParticleSettings shower_water() {
    ParticleSettings s;
    s.looping = true;
    // At 70 a second and at most 0.75 s of life, about 53 drops are alive at once, well under the
    // cap of 120.
    s.rate = 70.0f;
    s.max_particles = 120;
    s.shape = EmitterShape::Line;
    s.shape_size = 0.3f;
    s.lifetime_min = 0.5f, s.lifetime_max = 0.75f;
    s.speed_min = 4.0f, s.speed_max = 5.5f;
    s.direction = -90.0f;
    s.spread = 14.0f;
    s.gravity = {0.0f, -5.0f};
    s.size_min = 0.07f, s.size_max = 0.13f;
    s.colors = {{0.55f, 0.8f, 1.0f, 0.85f}, {0.8f, 0.93f, 1.0f, 0.8f}};
    s.color_over_life = fade_out(0.7f);
    return s;
}

ParticleSettings foam() {
    ParticleSettings s;
    s.looping = true;
    s.rate = 18.0f;
    s.max_particles = 60;
    s.shape = EmitterShape::Circle;
    s.shape_size = 0.35f;
    s.lifetime_min = 0.8f, s.lifetime_max = 1.4f;
    s.speed_min = 0.1f, s.speed_max = 0.5f;
    s.spread = 360.0f;
    s.gravity = {0.0f, 0.15f};
    // Heavy drag against a small lift: 0.15 / 1.0 leaves a drift of only 0.15 units a second, so
    // the foam stays close to where it was made.
    s.damping = 1.0f;
    s.sway = 0.05f, s.sway_frequency = 2.0f;
    s.size_min = 0.15f, s.size_max = 0.35f;
    s.size_over_life = {{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 1.3f}};
    s.colors = {{1, 1, 1, 0.95f}, {0.9f, 0.96f, 1.0f, 0.9f}};
    s.color_over_life = fade_out(0.6f);
    return s;
}

ParticleSettings steam() {
    ParticleSettings s;
    s.looping = true;
    s.rate = 10.0f;
    s.max_particles = 50;
    s.shape = EmitterShape::Line;
    s.shape_size = 0.6f;
    s.lifetime_min = 1.6f, s.lifetime_max = 2.6f;
    s.speed_min = 0.5f, s.speed_max = 0.9f;
    s.spread = 20.0f;
    s.gravity = {0.0f, 0.15f};
    // Lift over drag, 0.15 / 0.2 = 0.75, lies within the starting speeds, so the steam rises at a
    // nearly even pace.
    s.damping = 0.2f;
    s.sway = 0.12f, s.sway_frequency = 0.5f;
    s.size_min = 0.3f, s.size_max = 0.45f;
    s.size_over_life = {{0.0f, 1.0f}, {1.0f, 2.2f}};
    s.colors = {{1, 1, 1, 0.45f}};
    // Fades in as it leaves the pot and thins out as it rises.
    s.color_over_life = {{0.0f, {1, 1, 1, 0}}, {0.2f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    s.rotation_min = 0.0f, s.rotation_max = 360.0f;
    s.spin_min = -20.0f, s.spin_max = 20.0f;
    return s;
}

ParticleSettings coin_burst() {
    ParticleSettings s;
    s.burst = 16;
    s.rate = 0.0f;
    s.duration = 0.0f;
    s.max_particles = 40;
    s.lifetime_min = 1.0f, s.lifetime_max = 1.4f;
    s.speed_min = 4.0f, s.speed_max = 7.0f;
    s.spread = 110.0f;
    // A coin thrown straight up at 7 peaks after 7 / 11 = 0.64 s, about 2.2 units up, and is back
    // at its start after 1.27 s, so a life of 1.0 to 1.4 s shows both the rise and the fall.
    s.gravity = {0.0f, -11.0f};
    s.size_min = 0.35f, s.size_max = 0.45f;
    s.colors = {kGold};
    s.color_over_life = fade_out(0.8f);
    s.tint_sprites = false;
    s.rotation_min = 0.0f, s.rotation_max = 360.0f;
    s.spin_min = -360.0f, s.spin_max = 360.0f;
    return s;
}

}  // namespace nestling
