// The showcase drawn by the headless screen (the software renderer, the same drawing code as the
// window), checked pixel by pixel at places found from the scene's own objects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "content/showcase/showcase.h"
#include "platform/headless/headless_screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/sdl/bundled_files.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Within a few steps of 255 per channel: blending rounds.
bool near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

Rgb rgb(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

class ShowcaseFrame : public ::testing::Test {
protected:
    void SetUp() override {
        h.add_scene("Showcase", build_showcase);
        h.open("Showcase");
        h.tick();
        frame = screen.draw();
        ASSERT_NE(frame, nullptr);
    }

    // The pixel at a point in canvas units ((0, 0) at the bottom left).
    Rgb at(Vec2 canvas) const {
        const int x = static_cast<int>(canvas.x), y = static_cast<int>(800.0f - canvas.y);
        Uint32 v = 0;
        std::memcpy(&v, static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(v, frame->format, &r, &g, &b);
        return {r, g, b};
    }
    Vec2 world(const std::string& name, Vec2 offset) {
        return h.screen_of_world(h.obj(name).transform.position().xy() + offset);
    }
    // The bottom left corner of an interface object's rectangle plus a share of its size.
    Vec2 inside(const std::string& name, float u, float v) {
        Object& o = h.obj(name);
        const Rect r = o.transform.local_rect();
        return h.screen_of_world(o.transform.transform_point({r.x + r.w * u, r.y + r.h * v}));
    }
    Color sprite_colour(const std::string& name) {
        return h.obj(name).get<SpriteRenderer>()->color;
    }
    Color image_colour(const std::string& name) { return h.obj(name).get<Image>()->color; }

    testing::Harness h;
    HeadlessScreen screen{h.engine(), {}, bundled_font_file()};
    SDL_Surface* frame = nullptr;
    const Rgb background = rgb({0.98f, 0.94f, 0.88f, 1.0f});
};

TEST_F(ShowcaseFrame, SpritesShowTheirColourClampedAndInSortingOrder) {
    EXPECT_TRUE(near(at(world("TopCircle", {-0.3f, 0.0f})), rgb(sprite_colour("TopCircle"))));
    // Where the circles overlap the higher sorting order wins, though it was made first.
    EXPECT_TRUE(near(at(world("TopCircle", {0.4f, 0.0f})), rgb(sprite_colour("TopCircle"))));
    EXPECT_TRUE(near(at(world("UnderCircle", {0.3f, 0.0f})), rgb(sprite_colour("UnderCircle"))));
    // Stored as (2, 0.5, -1, 1.5), drawn as (1, 0.5, 0) at full alpha.
    EXPECT_TRUE(near(at(world("ClampedStar", {0.0f, 0.0f})), Rgb{255, 128, 0}))
        << at(world("ClampedStar", {0.0f, 0.0f}));
}

TEST_F(ShowcaseFrame, NegativeScaleMirrorsAndRotationTurns) {
    const Rgb green = rgb(sprite_colour("Arrow"));
    // The arrow's head is tall, its shaft thin: above the shaft only the head side is drawn.
    EXPECT_TRUE(near(at(world("Arrow", {0.15f, 0.33f})), green));
    EXPECT_TRUE(near(at(world("Arrow", {-0.15f, 0.33f})), background));
    EXPECT_TRUE(near(at(world("MirroredArrow", {-0.15f, 0.33f})), green));
    EXPECT_TRUE(near(at(world("MirroredArrow", {0.15f, 0.33f})), background));
    // Turned 30 degrees anticlockwise, the star's top point leans left.
    EXPECT_TRUE(near(at(world("RotatedStar", {-0.28f, 0.48f})), rgb(sprite_colour("RotatedStar"))));
    EXPECT_TRUE(near(at(world("ClampedStar", {-0.28f, 0.48f})), background));
}

TEST_F(ShowcaseFrame, MasksRevealInsideAndHideOutside) {
    const Rgb square = rgb(sprite_colour("SquareInsideMask"));
    const Rgb bar = rgb(sprite_colour("BarOutsideMask"));
    EXPECT_TRUE(near(at(world("RoundMask", {0.0f, 0.4f})), square));
    // The square's corner lies outside the round mask: hidden.
    EXPECT_TRUE(near(at(world("RoundMask", {0.72f, 0.72f})), background))
        << at(world("RoundMask", {0.72f, 0.72f}));
    // The bar shows only outside the mask; inside it, the square shows through.
    EXPECT_TRUE(near(at(world("RoundMask", {0.4f, 0.0f})), square))
        << at(world("RoundMask", {0.4f, 0.0f}));
    EXPECT_TRUE(near(at(world("RoundMask", {1.1f, 0.0f})), bar))
        << at(world("RoundMask", {1.1f, 0.0f}));
}

// The cut sprite is kept from frame to frame: a mask switched off or moved must cut it anew.
TEST_F(ShowcaseFrame, MasksSwitchedOffOrMovedCutTheSpriteAnew) {
    const Rgb square = rgb(sprite_colour("SquareInsideMask"));
    const Vec2 inside_mask = world("RoundMask", {0.0f, 0.4f});
    Object& mask = h.obj("RoundMask");
    const Vec3 world_of_mask = mask.transform.position();
    auto redraw = [&] {
        h.tick();
        frame = screen.draw();
    };
    mask.get<SpriteMask>()->set_enabled(false);
    redraw();
    EXPECT_TRUE(near(at(inside_mask), background)) << at(inside_mask);
    mask.get<SpriteMask>()->set_enabled(true);
    redraw();
    EXPECT_TRUE(near(at(inside_mask), square)) << at(inside_mask);
    mask.transform.set_position({3.0f, 0.2f, 0.0f});
    redraw();
    EXPECT_TRUE(near(at(inside_mask), background)) << at(inside_mask);
    // Turned, the cut sprite is resampled from its bake: a new cut must reach the screen too.
    h.obj("SquareInsideMask").transform.set_local_rotation(10.0f);
    mask.transform.set_position(world_of_mask);
    redraw();
    EXPECT_TRUE(near(at(inside_mask), square)) << at(inside_mask);
    mask.transform.set_position({3.0f, 0.2f, 0.0f});
    redraw();
    EXPECT_TRUE(near(at(inside_mask), background)) << at(inside_mask);
}

TEST_F(ShowcaseFrame, FillsShowHalfOfEachBar) {
    const Rgb back = rgb(image_colour("HorizontalBarBack"));
    EXPECT_TRUE(near(at(inside("HorizontalBar", 0.3f, 0.5f)), rgb(image_colour("HorizontalBar"))));
    EXPECT_TRUE(near(at(inside("HorizontalBar", 0.7f, 0.5f)), back));
    EXPECT_TRUE(near(at(inside("VerticalBar", 0.5f, 0.3f)), rgb(image_colour("VerticalBar"))));
    EXPECT_TRUE(near(at(inside("VerticalBar", 0.5f, 0.7f)), back));
    // Half a radial fill, clockwise from the top: the right half.
    EXPECT_TRUE(near(at(inside("RadialFill", 0.7f, 0.5f)), rgb(image_colour("RadialFill"))));
    EXPECT_TRUE(near(at(inside("RadialFill", 0.3f, 0.5f)), rgb(image_colour("RadialBack"))));
}

TEST_F(ShowcaseFrame, ButtonsDarkenAndShrinkWhilePressedAndGreyWhileLocked) {
    const Rgb face = rgb(image_colour("TapButton"));
    EXPECT_TRUE(near(at(inside("TapButton", 0.08f, 0.5f)), face));
    const Rgb held = at(inside("HeldButton", 0.08f, 0.5f));
    EXPECT_LT(held.r, face.r - 30);
    EXPECT_LT(held.g, face.g - 20);
    // 2% in from its edge a pressed button has already shrunk away.
    EXPECT_TRUE(near(at(inside("TapButton", 0.02f, 0.5f)), face));
    EXPECT_TRUE(near(at(inside("HeldButton", 0.02f, 0.5f)), background));
    const Rgb locked = at(inside("LockedButton", 0.08f, 0.5f));
    EXPECT_LT(std::abs(locked.r - locked.b), 30) << locked;  // no longer orange
}

TEST_F(ShowcaseFrame, ScrollViewClipsItsContentToItsRectangle) {
    // The content is wider than the view: its first tiles lie left of the view and are not drawn.
    const Rgb tile2 = rgb(image_colour("Tile2"));
    const Vec2 view_left = inside("ScrollView", 0.0f, 0.5f);
    ASSERT_LT(inside("Tile2", 0.0f, 0.5f).x, view_left.x);  // the tile crosses the view's edge
    EXPECT_TRUE(near(at({view_left.x + 5.0f, view_left.y}), tile2));
    EXPECT_TRUE(near(at({view_left.x - 5.0f, view_left.y}), background));
    EXPECT_TRUE(near(at(inside("Tile0", 0.5f, 0.5f)), background));
}

TEST_F(ShowcaseFrame, ALayerOfItsOwnThatLeavesTheClipIsDrawnOutsideTheView) {
    // A tile with a layer of its own, as an item a finger carries out of its list.
    h.obj("Tile0").add<Canvas>().clipped_by_scroll_views = false;
    frame = screen.draw();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(near(at(inside("Tile0", 0.5f, 0.5f)), rgb(image_colour("Tile0"))));
    EXPECT_TRUE(near(at(inside("Tile1", 0.5f, 0.5f)), background));  // the others still clipped
}

TEST_F(ShowcaseFrame, TextsAreDrawnAlignedInTheirBoxes) {
    auto ink_in = [&](const std::string& name, float u0, float u1) {
        int n = 0;
        for (float u = u0; u < u1; u += 0.01f)
            for (float v = 0.2f; v < 0.8f; v += 0.05f) {
                const Rgb c = at(inside(name, u, v));
                n += c.r + c.g + c.b < 300;
            }
        return n;
    };
    EXPECT_GT(ink_in("TextLeft", 0.0f, 0.33f), 20);
    EXPECT_EQ(ink_in("TextLeft", 0.67f, 1.0f), 0);
    EXPECT_GT(ink_in("TextCenter", 0.33f, 0.67f), 20);
    EXPECT_EQ(ink_in("TextCenter", 0.0f, 0.2f) + ink_in("TextCenter", 0.8f, 1.0f), 0);
    EXPECT_GT(ink_in("TextRight", 0.67f, 1.0f), 20);
    EXPECT_EQ(ink_in("TextRight", 0.0f, 0.33f), 0);
}

TEST_F(ShowcaseFrame, TapButtonCountsItsTapsAndTheLockedOneTakesNone) {
    h.tap("TapButton");
    h.tap("TapButton");
    h.tap("LockedButton");
    EXPECT_EQ(h.obj("TapButton Label").get<Text>()->text, "Tapped 2");
    EXPECT_EQ(h.obj("LockedButton Label").get<Text>()->text, "Locked");
}

}  // namespace
}  // namespace nestling
