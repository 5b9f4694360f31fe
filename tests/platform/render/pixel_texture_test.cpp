// Writable pictures: pixel addressing from the bottom row, and the changed rectangle that
// limits each upload to what a brush touched.
#include <gtest/gtest.h>

#include "platform/render/pixel_texture.h"

namespace nestling {
namespace {

TEST(PixelTexture, RowsCountFromTheBottomAtIndexYTimesWidthPlusX) {
    PixelTexture t(4, 3);
    t.set_pixel(1, 2, {10, 20, 30, 40});
    EXPECT_EQ(t.pixels()[2 * 4 + 1], (Rgba8{10, 20, 30, 40}));
    EXPECT_EQ(t.pixel(1, 2), (Rgba8{10, 20, 30, 40}));
    EXPECT_EQ(t.pixel(0, 0), Rgba8{});
}

TEST(PixelTexture, OutOfRangeReadsAreTransparentAndWritesAreDropped) {
    PixelTexture t(2, 2);
    t.clear_changed();
    for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}}) {
        t.set_pixel(x, y, {1, 2, 3, 4});
        EXPECT_EQ(t.pixel(x, y), Rgba8{});
    }
    EXPECT_TRUE(t.changed().empty());
    EXPECT_EQ(t.pixels(), std::vector<Rgba8>(4));
}

TEST(PixelTexture, ChangedRectangleGrowsToCoverEveryWriteUntilCleared) {
    PixelTexture t(100, 80);
    EXPECT_EQ(t.changed(), (PixelRect{0, 0, 100, 80}));  // never uploaded yet
    t.clear_changed();
    EXPECT_TRUE(t.changed().empty());

    t.set_pixel(10, 20, {255, 0, 0, 255});
    EXPECT_EQ(t.changed(), (PixelRect{10, 20, 1, 1}));
    t.fill({30, 5, 4, 3}, {0, 255, 0, 255});
    EXPECT_EQ(t.changed(), (PixelRect{10, 5, 24, 16}));
    t.clear_changed();

    // A brush square hanging over the corner marks only its part inside the picture.
    t.fill({95, 75, 10, 10}, {0, 0, 255, 255});
    EXPECT_EQ(t.changed(), (PixelRect{95, 75, 5, 5}));
    EXPECT_EQ(t.pixel(99, 79), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(t.pixel(94, 79), Rgba8{});
    t.clear_changed();

    // A brush editing in place marks the part of its rectangle inside the picture.
    t.edit({-5, 70, 10, 20});
    EXPECT_EQ(t.changed(), (PixelRect{0, 70, 5, 10}));
    EXPECT_EQ(t.clip({100, 0, 4, 4}), PixelRect{});
}

TEST(PixelTexture, SetPixelsReplacesAllOrNothing) {
    PixelTexture t(2, 1);
    t.clear_changed();
    t.set_pixels({{1, 1, 1, 1}});  // wrong size: ignored
    EXPECT_TRUE(t.changed().empty());
    EXPECT_EQ(t.pixel(0, 0), Rgba8{});
    t.set_pixels({{1, 1, 1, 1}, {2, 2, 2, 2}});
    EXPECT_EQ(t.pixel(1, 0), (Rgba8{2, 2, 2, 2}));
    EXPECT_EQ(t.changed(), (PixelRect{0, 0, 2, 1}));
}

}  // namespace
}  // namespace nestling
