// The shapes of image fills and rounded rectangles.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/fill_geometry.h"

namespace nestling {
namespace {

// Area of a triangle fan (p0, p[i], p[i + 1]); positive for clockwise fans in y-up space.
float fan_area(const std::vector<Vec2>& fan) {
    float a = 0.0f;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vec2 u = fan[i] - fan[0], v = fan[i + 1] - fan[0];
        a += (u.y * v.x - u.x * v.y) / 2;
    }
    return a;
}

bool fan_contains(const std::vector<Vec2>& fan, Vec2 p) {
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vec2 a = fan[0], b = fan[i], c = fan[i + 1];
        auto side = [](Vec2 o, Vec2 d, Vec2 q) {
            return (d.x - o.x) * (q.y - o.y) - (d.y - o.y) * (q.x - o.x);
        };
        const float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
        if ((s1 <= 0 && s2 <= 0 && s3 <= 0) || (s1 >= 0 && s2 >= 0 && s3 >= 0)) return true;
    }
    return false;
}

const Rect kBar{10.0f, 20.0f, 200.0f, 40.0f};

TEST(FillGeometry, AmountGivesTheShareOfTheAreaForEveryMethod) {
    struct Case {
        FillMethod method;
        float amount;
        float share;
    };
    for (const Case& c :
         {Case{FillMethod::None, 0.3f, 1.0f}, Case{FillMethod::Horizontal, 0.5f, 0.5f},
          Case{FillMethod::Horizontal, 0.25f, 0.25f}, Case{FillMethod::Vertical, 0.5f, 0.5f},
          Case{FillMethod::Radial360, 0.5f, 0.5f}, Case{FillMethod::Radial360, 0.25f, 0.25f},
          Case{FillMethod::Radial360, 0.125f, 0.125f}, Case{FillMethod::Radial360, 1.0f, 1.0f},
          Case{FillMethod::Horizontal, 0.0f, 0.0f}}) {
        const auto fan = fill_fan(rect_outline(kBar), kBar, c.method, c.amount);
        EXPECT_NEAR(fan_area(fan), c.share * kBar.w * kBar.h, 1.0f)
            << static_cast<int>(c.method) << " at " << c.amount;
    }
}

TEST(FillGeometry, DirectionsStartLeftBottomAndTop) {
    const Vec2 left{20.0f, 40.0f}, right{200.0f, 40.0f}, bottom{110.0f, 22.0f}, top{110.0f, 58.0f};
    const auto h = fill_fan(rect_outline(kBar), kBar, FillMethod::Horizontal, 0.5f);
    EXPECT_TRUE(fan_contains(h, left));
    EXPECT_FALSE(fan_contains(h, right));
    const auto v = fill_fan(rect_outline(kBar), kBar, FillMethod::Vertical, 0.5f);
    EXPECT_TRUE(fan_contains(v, bottom));
    EXPECT_FALSE(fan_contains(v, top));
    // Radial runs clockwise from the top: a quarter covers the top-right, not the top-left.
    const auto r = fill_fan(rect_outline(kBar), kBar, FillMethod::Radial360, 0.25f);
    EXPECT_TRUE(fan_contains(r, {150.0f, 50.0f}));
    EXPECT_FALSE(fan_contains(r, {70.0f, 50.0f}));
    EXPECT_FALSE(fan_contains(r, {150.0f, 30.0f}));
}

TEST(FillGeometry, RoundedRectangleCutsItsCorners) {
    const Rect r{0.0f, 0.0f, 100.0f, 60.0f};
    const auto outline = rounded_rect_outline(r, 20.0f);
    const float corner_cut = 4.0f * (20.0f * 20.0f - 3.14159265f * 20.0f * 20.0f / 4.0f);
    // Arcs are drawn as a few segments: areas come out within a percent.
    EXPECT_NEAR(fan_area(outline), 100.0f * 60.0f - corner_cut, 0.01f * 6000.0f);
    EXPECT_FALSE(fan_contains(outline, {1.0f, 1.0f}));
    EXPECT_TRUE(fan_contains(outline, {50.0f, 1.0f}));
    // A radius beyond half the short side is a capsule, and zero is the plain rectangle.
    const float capsule = 40.0f * 60.0f + 3.14159265f * 30.0f * 30.0f;
    EXPECT_NEAR(fan_area(rounded_rect_outline(r, 500.0f)), capsule, 0.01f * capsule);
    EXPECT_EQ(rounded_rect_outline(r, 0.0f).size(), 4u);
    // Fills apply to rounded outlines too.
    EXPECT_NEAR(fan_area(fill_fan(outline, r, FillMethod::Horizontal, 0.5f)), fan_area(outline) / 2,
                2.0f);
}

}  // namespace
}  // namespace nestling
