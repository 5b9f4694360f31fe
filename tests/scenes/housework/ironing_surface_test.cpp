// The ironing surface on small pictures: what counts as to iron, the iron painting only while the
// finger holds it, a fast drag ironing a continuous band, transparent pixels kept, the bar full
// at 75 % and the cloth done at the first step above it, a cloth with nothing to iron done at
// its first contact, and a done cloth answering the iron no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/widgets.h"
#include "scenes/housework/ironing_drawable_pressing.h"
#include "scenes/housework/ironing_scene.h"
#include "scenes/painting/canvas_fixture.h"
#include "support/harness.h"

namespace nestling::testing {
namespace {

constexpr Rgba8 kSmooth{120, 200, 160, 255};
constexpr Rgba8 kCrumpled{98, 164, 131, 255};

std::shared_ptr<PixelTexture> solid(int w, int h, Rgba8 c) {
    return picture(w, h, [c](int, int) { return c; });
}

// A cloth of `crumpled` pixels, to be ironed towards `smooth`, with the iron (a small trigger)
// waiting off it and a controller that hears when it is done.
struct Ironing {
    Harness h;
    DrawablePressing* cloth = nullptr;
    Object* iron = nullptr;
    std::vector<std::string> steps;
    int width, height;

    Ironing(std::shared_ptr<PixelTexture> crumpled, std::shared_ptr<PixelTexture> smooth)
        : width(crumpled->width()), height(crumpled->height()) {
        h.engine().on_step_finished([this](const std::string& s) { steps.push_back(s); });
        h.add_scene("Board", [this, crumpled, smooth](Scene& s) {
            s.create("IronController").add<IronScene>();
            cloth = &add_canvas<DrawablePressing>(s, "Cloth", crumpled);
            cloth->referenceImage.push_back(writable(smooth));
            Object& bar = s.create("Bar");
            bar.add<Image>();
            cloth->BarFill = bar.get<Image>()->ref<Image>();
            iron = &s.create("Iron");
            iron->transform.set_position({20, 0, 0});
            iron->add<BoxCollider2D>(Vec2{0.05f, 0.05f}).is_trigger = true;
        });
        h.open("Board");
        h.tick();
    }
    // The iron's middle over pixel (x, y), for the next physics step.
    void iron_at(int x, int y) {
        iron->transform.set_position({(static_cast<float>(x) - static_cast<float>(width) / 2) / 80,
                                      (static_cast<float>(y) - static_cast<float>(height) / 2) / 80,
                                      0});
        h.tick();
    }
    void hold() { h.press({5, 795}); }  // the finger is down, on nothing of the board
    Rgba8 pixel(int x, int y) { return cloth->drawable_texture->pixel(x, y); }
    int done() {
        return static_cast<int>(std::count(steps.begin(), steps.end(), "cloth 1 ironed"));
    }
};

TEST(IroningSurface, CountsToIronOnlyWhatTheIronCanChange) {
    // Transparent on the crumpled look, and differing only in alpha: neither can be ironed, so
    // neither counts.
    auto crumpled = picture(100, 40, [](int x, int) {
        if (x < 10) return kClear;
        if (x < 20) return Rgba8{kSmooth.r, kSmooth.g, kSmooth.b, 128};
        return kCrumpled;
    });
    Ironing t(crumpled, solid(100, 40, kSmooth));
    EXPECT_EQ(t.cloth->totalNumOfPixels, 80 * 40);
    EXPECT_EQ(t.cloth->count, 0);
}

TEST(IroningSurface, TheIronOverTheClothIronsOnlyWhileTheFingerHoldsIt) {
    Ironing t(solid(100, 60, kCrumpled), solid(100, 60, kSmooth));
    t.iron_at(50, 30);  // the contact begins
    t.iron_at(60, 30);
    t.iron_at(70, 30);
    EXPECT_EQ(t.cloth->count, 0);
    EXPECT_EQ(t.pixel(60, 30), kCrumpled);
    EXPECT_EQ(t.h.device().count("vibrate_ms"), 2);  // it buzzes at every step over the cloth
    t.hold();  // a step with the finger down, where the iron is
    EXPECT_EQ(t.pixel(70, 30), kSmooth);
    EXPECT_EQ(t.pixel(45, 30), kCrumpled);  // a dab: 20 pixels either side
    EXPECT_EQ(t.cloth->count, 41 * 41);
    EXPECT_FLOAT_EQ(t.cloth->percentage, 100.0f * 41 * 41 / (100 * 60));
    EXPECT_FLOAT_EQ(t.cloth->Bar, t.cloth->percentage / 75.0f);
}

TEST(IroningSurface, AFastDragIronsAContinuousBandAndKeepsTransparentPixels) {
    auto crumpled =
        picture(200, 60, [](int x, int y) { return (x + y) % 7 == 0 ? kClear : kCrumpled; });
    Ironing t(crumpled, solid(200, 60, kSmooth));
    t.hold();
    t.iron_at(25, 30);  // the contact begins
    t.iron_at(25, 30);
    t.iron_at(175, 30);            // one step later, far along
    for (int x = 6; x < 195; ++x)  // 20 either side of 25 and 175, give or take a pixel
        for (int y : {10, 30, 50}) {
            SCOPED_TRACE(::testing::Message() << x << ", " << y);
            EXPECT_EQ(t.pixel(x, y), (x + y) % 7 == 0 ? kClear : kSmooth);
        }
    EXPECT_EQ(t.pixel(100, 9), kCrumpled);  // the band is the iron's 41 pixels wide
    // Off the cloth and back with the finger still down: joined from where it left.
    t.iron_at(-60, 30);
    t.iron_at(100, 5);  // the contact begins again
    t.iron_at(100, 5);
    EXPECT_EQ(t.pixel(100, 9), (100 + 9) % 7 == 0 ? kClear : kSmooth);
}

TEST(IroningSurface, TheBarIsFullAt75AndTheClothIsDoneAtTheFirstStepAbove) {
    // Four squares of one dab each.
    Ironing t(solid(41, 164, kCrumpled), solid(41, 164, kSmooth));
    for (int square = 0; square < 3; ++square) {
        t.cloth->previous_drag_position = {};
        t.cloth->PenBrush({0, (20.0f + 41.0f * static_cast<float>(square) - 82.0f) / 80.0f, 0});
    }
    EXPECT_FLOAT_EQ(t.cloth->percentage, 75.0f);
    EXPECT_FLOAT_EQ(t.h.obj("Bar").get<Image>()->fill_amount(), 1.0f);
    t.cloth->previous_drag_position = {};
    t.iron_at(20, 150);  // over the cloth, not held: at 75 it is not done
    t.iron_at(20, 151);
    EXPECT_EQ(t.done(), 0);
    t.hold();  // pixels more than 75 %, and done in that step
    EXPECT_GT(t.cloth->percentage, 75.0f);
    EXPECT_EQ(t.done(), 1);
    EXPECT_EQ(t.pixel(20, 30), kSmooth);
    EXPECT_EQ(t.pixel(20, 160), kSmooth);  // the whole cloth turned smooth
    // A done cloth answers the iron no more.
    t.iron_at(-60, 30);
    t.iron_at(20, 100);
    t.h.release();
    t.iron_at(20, 110);
    EXPECT_EQ(t.done(), 1);
}

TEST(IroningSurface, AClothWithNothingToIronIsDoneAtItsFirstContact) {
    Ironing t(solid(60, 60, kSmooth), solid(60, 60, kSmooth));
    EXPECT_EQ(t.cloth->totalNumOfPixels, 0);
    t.iron_at(30, 30);
    t.iron_at(31, 30);  // the first step of contact after it began
    EXPECT_EQ(t.done(), 1);
}

TEST(IroningSurface, AnotherSmoothLookIsIronedTowardsWhenChosenAndAnIndexOutsideIsIgnored) {
    Ironing t(solid(60, 60, kCrumpled), solid(60, 60, kSmooth));
    t.cloth->referenceImage.push_back(writable(solid(60, 60, kCrumpled)));
    t.cloth->ChangePenPattern(5);
    EXPECT_EQ(t.cloth->totalNumOfPixels, 60 * 60);
    t.cloth->ChangePenPattern(1);  // already that look: nothing to iron
    EXPECT_EQ(t.cloth->totalNumOfPixels, 0);
}

}  // namespace
}  // namespace nestling::testing
