// The screen inside outputs of every shape, and the pointer mapped back through it.
#include <gtest/gtest.h>

#include "platform/render/letterbox.h"

namespace nestling {
namespace {

TEST(Letterbox, FitsAtAspectOnePointSixWithCentredBars) {
    struct Case {
        int w, h;
        Letterbox want;
    };
    for (const Case& c :
         {Case{1280, 800, {0, 0, 1280, 800, 1.0f}}, Case{1920, 1080, {96, 0, 1728, 1080, 1.35f}},
          Case{800, 800, {0, 150, 800, 500, 0.625f}}, Case{2560, 1600, {0, 0, 2560, 1600, 2.0f}}}) {
        const Letterbox l = Letterbox::fit(c.w, c.h);
        EXPECT_EQ(l.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(l.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(l.w, c.want.w) << c.w << "x" << c.h;
        EXPECT_EQ(l.h, c.want.h) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(l.scale, c.want.scale) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, CanvasAndPixelsMapBothWaysWithYFlipped) {
    const Letterbox l = Letterbox::fit(1920, 1080);
    const Vec2 bottom_left = l.to_pixels({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(bottom_left.x, 96.0f);
    EXPECT_FLOAT_EQ(bottom_left.y, 1080.0f);
    const Vec2 c = l.to_canvas({960.0f, 540.0f});
    EXPECT_FLOAT_EQ(c.x, 640.0f);
    EXPECT_FLOAT_EQ(c.y, 400.0f);
    // A pointer on the left bar lies off the screen, left of canvas x 0.
    EXPECT_LT(l.to_canvas({10.0f, 540.0f}).x, 0.0f);
    const Vec2 p = l.canvas_to_pixels().apply({1280.0f, 800.0f});
    EXPECT_FLOAT_EQ(p.x, 96.0f + 1728.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
}

}  // namespace
}  // namespace nestling
