// The preset effects: each one-shot plays out, stays within its bound and ends; the looping
// scene effects run until stopped and then drain; sprites keep their colours where asked.
#include "platform/fx/particle_presets.h"

#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace nestling {
namespace {

// Plays preset settings through a real ParticleSystem on a test engine and watches the live
// particles from tick to tick. Where a test loops over presets, the name labels both the object
// and any failure, and each pass builds its own harness, so no effect inherits particles or time
// from the one before. The system is added, ticked once so that it has started, and only then
// played.
struct Preset {
    std::string name;
    ParticleSettings settings;
};

std::vector<Preset> one_shots() {
    return {{"confetti", celebration(Celebration::Confetti)},
            {"stars", celebration(Celebration::Stars)},
            {"hearts", celebration(Celebration::Hearts)},
            {"balloons", celebration(Celebration::Balloons)},
            {"bubbles", celebration(Celebration::Bubbles)},
            {"sparkles", celebration(Celebration::Sparkles)},
            {"coins", coin_burst()}};
}

TEST(ParticlePresets, OneShotsPlayOutWithinTheirBoundAndEnd) {
    for (const Preset& p : one_shots()) {
        testing::Harness h;
        Object& o = h.engine().create_persistent(p.name);
        ParticleSystem& ps = o.add<ParticleSystem>(p.settings);
        h.tick();
        ps.play();
        std::size_t most = 0;
        // 480 ticks are eight seconds at 60 ticks a second, so a one-shot has to finish within
        // that time without a call to stop.
        for (int i = 0; i < 60 * 8; ++i) {
            h.tick();
            // The peak is sampled after each tick because the particles are gone by the end of the
            // loop.
            most = std::max(most, ps.particles().size());
        }
        // The lower limit keeps the bound below from passing on an effect that emitted nothing.
        EXPECT_GE(most, 10u) << p.name;
        EXPECT_LE(most, static_cast<std::size_t>(p.settings.max_particles)) << p.name;
        EXPECT_FALSE(ps.is_playing()) << p.name;
        EXPECT_TRUE(ps.particles().empty()) << p.name;
    }
}

TEST(ParticlePresets, SceneEffectsLoopUntilStoppedThenDrain) {
    const Preset looping[] = {{"water", shower_water()}, {"foam", foam()}, {"steam", steam()}};
    for (const Preset& p : looping) {
        testing::Harness h;
        Object& o = h.engine().create_persistent(p.name);
        ParticleSystem& ps = o.add<ParticleSystem>(p.settings);
        h.tick();
        ps.play();
        h.seconds(5.0f);
        EXPECT_TRUE(ps.is_playing()) << p.name;
        EXPECT_FALSE(ps.particles().empty()) << p.name;
        ps.stop();
        // Nothing is emitted after stop, so the youngest particle is gone within lifetime_max; the
        // extra 0.1 s, about six ticks, absorbs rounding.
        h.seconds(p.settings.lifetime_max + 0.1f);
        EXPECT_TRUE(ps.particles().empty()) << p.name;
    }
}

TEST(ParticlePresets, EmojiSpritesKeepTheirColoursConfettiIsTinted) {
    testing::Harness h;
    Object& o = h.engine().create_persistent("fx");
    const std::vector<Sprite> star_pictures{{"emoji/star"}, {"emoji/glowing star"}};
    ParticleSystem& stars = o.add<ParticleSystem>(celebration(Celebration::Stars), star_pictures);
    ParticleSystem& confetti = o.add<ParticleSystem>(celebration(Celebration::Confetti),
                                                     std::vector<Sprite>{{"fx/confetti"}});
    h.tick();
    stars.play();
    confetti.play();
    h.tick();
    bool both_pictures = false;
    for (const Particle& p : stars.particles()) {
        EXPECT_EQ(p.color.r, 1.0f);
        EXPECT_EQ(p.color.b, 1.0f);
        // Index 1 is the second picture, so one such particle shows that the choice is not stuck
        // on the first.
        both_pictures = both_pictures || p.sprite_index == 1;
        EXPECT_GE(p.sprite_index, 0);
    }
    EXPECT_TRUE(both_pictures);
    bool coloured = false;
    // Untinted white would have blue at 1, so a single particle below 0.5 proves tinting.
    for (const Particle& p : confetti.particles()) coloured = coloured || p.color.b < 0.5f;
    EXPECT_TRUE(coloured);
}

}  // namespace
}  // namespace nestling
