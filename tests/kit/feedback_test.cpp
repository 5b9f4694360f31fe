/*
 * Builds a scene with the feedback pool and checks, through the harness's audio record and the
 * particle systems, that a celebration gives one effect and two voice lines and that a destroyed
 * pool stays silent.
 */
#include <gtest/gtest.h>

#include "content/common/feedback_pool.h"
#include "platform/fx/particle_system.h"
#include "support/harness.h"

namespace nestling {
namespace {

TEST(Feedback, CelebratingPlaysOneEffectOneTaskLineAndOnePraiseLine) {
    testing::Harness h(3);
    Feedback f;
    h.add_scene("S", [&](Scene& s) { f = add_feedback_pool(s); });
    h.open("S");
    f.Celebrate(h.engine());
    int effects = 0;
    for (auto& p : f.TaskParticles) effects += p->is_playing() ? 1 : 0;
    EXPECT_EQ(effects, 1);
    ASSERT_EQ(h.audio().played().size(), 2u);
    EXPECT_EQ(h.audio().played()[0].clip.rfind("voice/", 0), 0u);
    EXPECT_EQ(h.audio().played()[1].clip.rfind("voice/", 0), 0u);
}

TEST(Feedback, PicksReachEveryEntryAndSkipGoneOnes) {
    testing::Harness h(5);
    Feedback f;
    h.add_scene("S", [&](Scene& s) { f = add_feedback_pool(s); });
    h.open("S");
    for (int i = 0; i < 200; ++i) f.SoundsPlay(h.engine());
    for (int i = 1; i <= 4; ++i)
        EXPECT_GT(h.audio().play_count("sounds/click" + std::to_string(i)), 20) << i;
    h.obj("Feedback").destroy();
    h.tick();
    f.Celebrate(h.engine());  // every entry is gone: nothing plays, nothing breaks
    // Still only the 200 clicks.
    EXPECT_EQ(h.audio().played().size(), 200u);
}

}  // namespace
}  // namespace nestling
