// Drop targets: the name and tag test guards every effect.
#include <gtest/gtest.h>

#include "kit/drop_target.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Counts each callback separately, so the test can tell one entry from continued contact and from
// parting. The filter wants the object's own name to be towel and the other's tag to be Shower.
struct TowelCollider : DropTarget {
    int hits = 0, touches = 0, partings = 0;
    TowelCollider() : DropTarget(Who().own_name("towel").other_tag("Shower")) {}

protected:
    void hit(Collider& drops) override {
        ++hits;
        // Each hit takes a tenth of the alpha, so one hit leaves 0.9 and a second would show as
        // 0.8.
        drops.object().get<SpriteRenderer>()->color.a -= 0.1f;
    }
    void touching(Collider&) override { ++touches; }
    void left(Collider&) override { ++partings; }
};

TEST(DropTarget, ActsOnlyWhenItsOwnNameAndTheOthersTagMatch) {
    struct Case {
        const char* tool;
        const char* tag;
        bool acts;
    };
    // One full match, then a wrong name and a wrong tag alone, so neither half of the filter can
    // be dropped unnoticed.
    for (const Case c : {Case{"towel", "Shower", true}, Case{"sponge", "Shower", false},
                         Case{"towel", "Soap", false}}) {
        testing::Harness h;
        h.add_scene("S", [&c](Scene& s) {
            Object& drops = s.create("Drops");
            drops.tag = c.tag;
            drops.add<SpriteRenderer>();
            drops.add<BoxCollider2D>(Vec2{2, 2}).is_trigger = true;
            Object& tool = s.create(c.tool);
            // The tool starts clear of the drops, so contact begins only when the test moves it.
            tool.transform.set_position({5, 0, 0});
            tool.add<BoxCollider2D>(Vec2{1, 1});
            tool.add<TowelCollider>();
        });
        h.open("S");
        h.obj(c.tool).transform.set_position({0.5f, 0, 0});
        // Several ticks of contact: touches may grow while hits must stay at 1.
        h.tick(3);
        h.obj(c.tool).transform.set_position({5, 0, 0});
        h.tick();
        auto* target = h.obj(c.tool).get<TowelCollider>();
        const int expected = c.acts ? 1 : 0;
        EXPECT_EQ(target->hits, expected) << c.tool << " on " << c.tag;
        EXPECT_EQ(target->touches > 0, c.acts) << c.tool << " on " << c.tag;
        EXPECT_EQ(target->partings, expected) << c.tool << " on " << c.tag;
        EXPECT_FLOAT_EQ(h.obj("Drops").get<SpriteRenderer>()->color.a, c.acts ? 0.9f : 1.0f);
    }
}

}  // namespace
}  // namespace nestling
