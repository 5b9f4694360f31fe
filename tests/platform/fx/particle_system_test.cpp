// Particle effects: play, stop and play-while-playing; scaled time; the bound on live particles;
// emitter shapes and world space; life curves; seeding; drawing and copying.
#include "platform/fx/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/draw_order.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Steps ParticleSystem tick by tick and compares its live particles with counts, positions and
// colours worked out from the settings. Most settings start from one of two helpers, a single
// burst with no rate or an endless steady stream, and a test then changes the fields it is about.
// The fixture shares one engine and one emitter object, and its add ticks once so that the system
// has started before play is called. Particles appear on the tick after play, not inside the call,
// so tests tick before they read.
ParticleSettings burst_of(int n, float lifetime) {
    ParticleSettings s;
    s.burst = n;
    s.rate = 0.0f;
    s.duration = 0.0f;
    s.max_particles = 1000;
    s.lifetime_min = s.lifetime_max = lifetime;
    return s;
}

// Ten-second lives outlast the short runs here, so unless a test shortens them the live count
// equals the number emitted, up to the cap.
ParticleSettings stream(float rate) {
    ParticleSettings s;
    s.looping = true;
    s.rate = rate;
    s.lifetime_min = s.lifetime_max = 10.0f;
    s.max_particles = 1000;
    return s;
}

struct Particles : ::testing::Test {
    testing::Harness h;
    // Declared after h because its initializer uses the engine; swapping the two would read h
    // before it is built.
    Object& fx = h.engine().create_persistent("fx");

    ParticleSystem& add(ParticleSettings s) {
        ParticleSystem& ps = fx.add<ParticleSystem>(std::move(s));
        h.tick();  // started
        return ps;
    }
};

TEST_F(Particles, PlayWhilePlayingContinuesAndStopLetsParticlesFinish) {
    ParticleSystem& ps = add(burst_of(10, 1.0f));
    EXPECT_FALSE(ps.is_playing());
    ps.play();
    h.tick();
    EXPECT_TRUE(ps.is_playing());
    EXPECT_EQ(ps.particles().size(), 10u);

    // Ten ticks are about a sixth of the one-second life, so the first burst is still alive and a
    // second would show as 20.
    h.tick(10);
    ps.play();  // still playing: no second burst
    h.tick();
    EXPECT_EQ(ps.particles().size(), 10u);

    ps.stop();
    EXPECT_FALSE(ps.is_playing());
    h.tick();
    EXPECT_EQ(ps.particles().size(), 10u);  // they live out their lives
    h.seconds(1.0f);
    EXPECT_TRUE(ps.particles().empty());

    ps.play();  // stopped: plays afresh
    h.tick();
    EXPECT_EQ(ps.particles().size(), 10u);
}

TEST_F(Particles, OneShotEndsByItselfLoopingRunsUntilStopped) {
    ParticleSystem& once = add(burst_of(5, 0.5f));
    once.play();
    // With a duration of 0 the burst is out on the first tick, yet playing lasts until the final
    // particle dies at 0.5 s: true at 0.4 s, false at 0.6 s.
    h.seconds(0.4f);
    EXPECT_TRUE(once.is_playing());  // emission is over, its particles are not
    h.seconds(0.2f);
    EXPECT_FALSE(once.is_playing());
    EXPECT_TRUE(once.particles().empty());

    ParticleSettings s = stream(20.0f);
    // Three seconds span twelve durations, and particles live only 0.5 s, so those seen at the end
    // must come from later rounds.
    s.duration = 0.25f;
    s.lifetime_min = s.lifetime_max = 0.5f;
    ParticleSystem& looping = add(s);
    looping.play();
    h.seconds(3.0f);
    EXPECT_TRUE(looping.is_playing());
    EXPECT_FALSE(looping.particles().empty());
}

TEST_F(Particles, RateEmitsEvenlyOverTheDuration) {
    ParticleSettings s = stream(30.0f);
    s.looping = false;
    s.duration = 1.0f;
    ParticleSystem& ps = add(s);
    ps.play();
    h.seconds(0.5f);
    // 30 per second for 0.5 s gives 15; the tolerance of one allows for a particle falling due on
    // a neighbouring tick.
    EXPECT_NEAR(static_cast<int>(ps.particles().size()), 15, 1);
    h.seconds(1.0f);
    // By now 1.5 s have passed, but emission ended at 1.0 s, so the count stays at 30 instead of
    // reaching 45.
    EXPECT_NEAR(static_cast<int>(ps.particles().size()), 30, 1);
}

TEST_F(Particles, TimeScaleZeroFreezesThemAndHoldsEmission) {
    ParticleSettings s = stream(30.0f);
    // Gravity, spin and fading give position, rotation and colour each a reason to change, so the
    // comparisons below would notice any time leaking through.
    s.gravity = {0.0f, -3.0f};
    s.spin_min = s.spin_max = 90.0f;
    s.color_over_life = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    ParticleSystem& ps = add(s);
    ps.play();
    h.tick(10);
    // A copy, because the system goes on updating its own list.
    const std::vector<Particle> before = ps.particles();
    ASSERT_FALSE(before.empty());

    h.engine().time().set_time_scale(0.0f);
    ParticleSystem& late = fx.add<ParticleSystem>(burst_of(5, 1.0f));
    h.tick();
    // Played while time stands still: the burst is held back, not lost, and all five appear on the
    // first tick after time resumes.
    late.play();
    h.tick(30);
    ASSERT_EQ(ps.particles().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(ps.particles()[i].position, before[i].position);
        EXPECT_EQ(ps.particles()[i].rotation, before[i].rotation);
        EXPECT_EQ(ps.particles()[i].color, before[i].color);
    }
    EXPECT_TRUE(late.particles().empty());

    h.engine().time().set_time_scale(1.0f);
    h.tick();
    EXPECT_NE(ps.particles()[0].position, before[0].position);
    EXPECT_EQ(late.particles().size(), 5u);
}

TEST_F(Particles, LiveCountIsBounded) {
    struct Case {
        int max_particles;
        int burst;
        float rate;
        std::size_t bound;
    };
    // The first case owes about 167 particles a tick against a cap of 50, the second cuts a burst
    // of 1000 to 20, and the third asks for more than kParticleLimit, which then wins over the
    // setting.
    const Case cases[] = {
        {50, 0, 10000.0f, 50},
        {20, 1000, 0.0f, 20},
        {1000000, 0, 100000.0f, ParticleSystem::kParticleLimit},
    };
    for (const Case& c : cases) {
        ParticleSettings s = stream(c.rate);
        s.max_particles = c.max_particles;
        s.burst = c.burst;
        ParticleSystem& ps = add(s);
        ps.play();
        std::size_t most = 0;
        for (int i = 0; i < 120; ++i) {
            h.tick();
            most = std::max(most, ps.particles().size());
        }
        // Equality checks both sides: the cap is reached and never passed.
        EXPECT_EQ(most, c.bound) << "max " << c.max_particles;
        ps.destroy();
    }
    // A long tick owes many particles at once; the bound holds there too.
    ParticleSystem& ps = add(stream(1000.0f));
    ps.play();
    // At 1000 per second, thirty seconds would owe 30000 particles against a cap of 1000. Only the
    // upper bound is checked, since a tick that long also outlasts the ten-second lives.
    h.engine().tick(30.0);
    EXPECT_LE(ps.particles().size(), 1000u);
}

TEST_F(Particles, ShapesPlaceParticlesAroundTheEmitterInWorldSpace) {
    struct Case {
        EmitterShape shape;
        float turn;
    };
    const Case cases[] = {
        {EmitterShape::Point, 0.0f}, {EmitterShape::Line, 90.0f}, {EmitterShape::Circle, 0.0f}};
    for (const Case& c : cases) {
        Object& o = h.engine().create_persistent("emitter");
        o.transform.set_position({2.0f, 1.0f, 0.0f});
        o.transform.set_rotation(c.turn);
        ParticleSettings s = burst_of(200, 5.0f);
        // Without speed the particles stay where the shape put them, so their offsets measure the
        // shape alone.
        s.speed_min = s.speed_max = 0.0f;
        s.shape = c.shape;
        s.shape_size = 3.0f;
        ParticleSystem& ps = o.add<ParticleSystem>(s);
        h.tick();
        ps.play();
        h.tick();
        ASSERT_EQ(ps.particles().size(), 200u);
        float farthest = 0.0f;
        for (const Particle& p : ps.particles()) {
            const Vec2 d = p.position - Vec2{2.0f, 1.0f};
            const float r = std::sqrt(d.x * d.x + d.y * d.y);
            farthest = std::max(farthest, r);
            if (c.shape == EmitterShape::Line) {
                EXPECT_NEAR(d.x, 0.0f, 1e-5f);  // turned upright
            }
            // shape_size is the full length of a line, which reaches 1.5 to either side of the
            // emitter, but the radius of a circle, which reaches 3.
            EXPECT_LE(r, c.shape == EmitterShape::Line ? 1.5f + 1e-5f : 3.0f + 1e-5f);
        }
        if (c.shape == EmitterShape::Point) {
            EXPECT_EQ(farthest, 0.0f);
        } else {
            EXPECT_GT(farthest, 1.0f);  // spread out, not all at the centre
        }

        // Emitted particles stay where they are when the emitter moves.
        const Vec2 first = ps.particles()[0].position;
        o.transform.set_position({-5.0f, -5.0f, 0.0f});
        h.tick();
        EXPECT_EQ(ps.particles()[0].position, first);
        o.destroy();
    }
}

TEST_F(Particles, DirectionTurnsWithTheEmitterWithinItsSpread) {
    fx.transform.set_rotation(-90.0f);
    ParticleSettings s = burst_of(100, 5.0f);
    // The emitter's -90 and this 90 add up to 0 degrees, which points along positive x.
    s.direction = 90.0f;  // up for an upright emitter, so to the right here
    s.spread = 60.0f;
    s.speed_min = s.speed_max = 6.0f;
    ParticleSystem& ps = add(s);
    ps.play();
    h.tick();
    // The first tick emits and the second moves the particles off the emitter, about 0.1 units at
    // speed 6; without it x would still be 0.
    h.tick();
    for (const Particle& p : ps.particles()) {
        EXPECT_GT(p.position.x, 0.0f);
        // spread is the whole angle, so 60 allows 30 degrees to each side, and |y| may be at most
        // x times tan 30, about 0.58x, however far a particle has flown.
        const float half_spread = 30.0f * 3.14159265f / 180.0f;
        EXPECT_LE(std::abs(p.position.y), p.position.x * std::tan(half_spread) + 1e-4f);
    }
}

TEST_F(Particles, SizeAndColourFollowTheirCurvesOverLife) {
    ParticleSettings s = burst_of(1, 1.0f);
    s.size_min = s.size_max = 2.0f;
    s.size_over_life = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    s.colors = {{1.0f, 0.5f, 0.0f, 1.0f}};
    s.color_over_life = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    ParticleSystem& ps = add(s);
    ps.play();
    h.tick();
    ASSERT_EQ(ps.particles().size(), 1u);
    EXPECT_FLOAT_EQ(ps.particles()[0].size, 2.0f);
    h.tick(30);  // half its life
    const Particle& p = ps.particles()[0];
    // At half life the size curve gives 0.5, so 2.0 becomes 1.0. Alpha is 1.0 times 0.5, while
    // green keeps its 0.5 because the life colour there is 1.
    EXPECT_NEAR(p.size, 1.0f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(p.color.g, 0.5f);
    EXPECT_EQ(p.sprite_index, -1);  // no sprites: a soft dot
}

TEST(ParticleSeed, SameSeedSameParticlesAndTheGameStreamIsUntouched) {
    // Each run builds its own engine from the seed and returns the particle positions with the
    // next number from the game's random source.
    auto run = [](std::uint64_t seed, bool play) {
        testing::Harness h(seed);
        Object& o = h.engine().create_persistent("fx");
        ParticleSettings s = burst_of(50, 2.0f);
        s.spread = 360.0f;
        s.speed_min = 1.0f, s.speed_max = 3.0f;
        ParticleSystem& ps = o.add<ParticleSystem>(s);
        h.tick();
        if (play) ps.play();
        h.tick(20);
        std::vector<Vec2> at;
        for (const Particle& p : ps.particles()) at.push_back(p.position);
        return std::pair{at, h.engine().random().range(0, 1000000)};
    };
    // quiet never plays, so its number is what the game's source gives when no particle was made.
    const auto a = run(5, true), b = run(5, true), other = run(6, true), quiet = run(5, false);
    EXPECT_EQ(a.first, b.first);
    EXPECT_NE(a.first, other.first);
    // Fifty particles drew nothing from the game's own random source.
    EXPECT_EQ(a.second, quiet.second);
}

TEST_F(Particles, DrawnAtItsSortingOrderAndCopiedWithItsSettings) {
    ParticleSettings s = burst_of(3, 1.0f);
    ParticleSystem& ps = fx.add<ParticleSystem>(s, std::vector<Sprite>{Sprite{"emoji/star"}});
    ps.sorting_order = 7;
    std::vector<DrawItem> list;
    build_draw_list(h.engine(), list);
    // Nothing has been played yet, and the system is still listed, as one item for the whole
    // effect and not one per particle.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].drawable, static_cast<Drawable*>(&ps));
    EXPECT_EQ(list[0].sorting_order, 7);

    Object& copy = h.engine().instantiate(fx, {1, 0, 0});
    auto* twin = copy.get<ParticleSystem>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->settings.burst, 3);
    EXPECT_EQ(twin->sprites.size(), 1u);
    // The copy needs its own tick to start before it can play.
    h.tick();
    twin->play();
    h.tick();
    EXPECT_EQ(twin->particles().size(), 3u);
    // The copy took over settings and sprites but keeps its own particles, so playing it leaves
    // the original empty.
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_EQ(twin->particles()[0].sprite_index, 0);
}

}  // namespace
}  // namespace nestling
