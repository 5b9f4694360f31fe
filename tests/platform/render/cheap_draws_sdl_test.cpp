// The cheap ways of drawing must look as the general ones do: an opaque picture copied without
// blending still fades, a rounded panel made of bands and corners blends once everywhere, with
// no seam between its parts, and a turned picture resampled on the CPU turns, tints and fades,
// and is resampled again whenever it turns further.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "platform/core/scene.h"
#include "platform/headless/headless_screen.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixel_at(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    std::memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

bool same(Rgb a, Rgb b, int tolerance = 1) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The default camera's background, as drawn.
constexpr Rgb kBackground{250, 237, 219};

TEST(CheapDraws, AnOpaquePictureIsCopiedAtFullAlphaAndBlendedWhenFaded) {
    testing::Harness h;
    testing::TempDir dir;
    const std::string file = (dir.path() / "block.png").string();
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(png, nullptr, SDL_MapRGB(png->format, 0, 0, 200));
    ASSERT_EQ(IMG_SavePNG(png, file.c_str()), 0);
    SDL_FreeSurface(png);
    h.add_scene("Blocks", [](Scene& s) {
        Sprite block;
        block.path = "block";
        block.pixels_per_unit = 80.0f;
        s.create("Solid").add<SpriteRenderer>(block);
        Object& faded = s.create("Faded");
        faded.transform.set_position({3.0f, 0.0f, 0.0f});
        faded.add<SpriteRenderer>(block).color.a = 0.5f;
    });
    h.open("Blocks");
    HeadlessScreen screen(
        h.engine(), [&](const std::string&) { return file; }, "");
    SDL_Surface* s = screen.draw();
    EXPECT_TRUE(same(pixel_at(s, 640, 400), {0, 0, 200}));
    const Rgb half{kBackground.r / 2, kBackground.g / 2, (kBackground.b + 200) / 2};
    EXPECT_TRUE(same(pixel_at(s, 640 + 240, 400), half, 2));
}

// An 80-pixel square picture, red on its left half and blue on its right, alone in a scene.
struct Halves {
    Halves() {
        SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 0, 255, 255));
        const SDL_Rect left{0, 0, 40, 80};
        SDL_FillRect(png, &left, SDL_MapRGBA(png->format, 255, 0, 0, 255));
        EXPECT_EQ(IMG_SavePNG(png, file.c_str()), 0);
        SDL_FreeSurface(png);
        h.add_scene("Halves", [](Scene& s) {
            Sprite halves;
            halves.path = "halves";
            halves.pixels_per_unit = 80.0f;
            s.create("Halves").add<SpriteRenderer>(halves);
        });
        h.open("Halves");
    }
    testing::Harness h;
    testing::TempDir dir;
    const std::string file = (dir.path() / "halves.png").string();
    HeadlessScreen screen{h.engine(), [this](const std::string&) { return file; }, ""};
    Object& halves() { return h.obj("Halves"); }
};

TEST(CheapDraws, ATurnedPictureFollowsItsAngleTintAndAlpha) {
    Halves scene;
    testing::Harness& h = scene.h;
    HeadlessScreen& screen = scene.screen;
    Object& halves = scene.halves();
    struct Case {
        float degrees;
        Color colour;
        Rgb above, below, corner;  // 20 pixels above and below the centre; 38 up and left
    };
    const Rgb red{255, 0, 0}, blue{0, 0, 255};
    const Rgb half_red{(255 + kBackground.r) / 2, kBackground.g / 2, kBackground.b / 2};
    const Rgb half_blue{kBackground.r / 2, kBackground.g / 2, (kBackground.b + 255) / 2};
    const Case cases[] = {
        // Anticlockwise, the left half goes down.
        {90.0f, {1, 1, 1, 1}, blue, red, blue},
        {-90.0f, {1, 1, 1, 1}, red, blue, red},
        {-90.0f, {0.5f, 1, 1, 1}, {128, 0, 0}, blue, {128, 0, 0}},
        {-90.0f, {1, 1, 1, 0.5f}, half_red, half_blue, half_red},
        // The corner of its box is off a square turned by 45 degrees.
        {45.0f, {1, 1, 1, 1}, blue, red, kBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " degrees, alpha " << c.colour.a);
        halves.transform.set_local_rotation(c.degrees);
        halves.get<SpriteRenderer>()->color = c.colour;
        h.tick();
        SDL_Surface* s = screen.draw();
        EXPECT_TRUE(same(pixel_at(s, 640, 380), c.above, 2));
        EXPECT_TRUE(same(pixel_at(s, 640, 420), c.below, 2));
        EXPECT_TRUE(same(pixel_at(s, 602, 362), c.corner, 2));
    }
}

// A mirrored or tinted picture gets a prepared copy on its second frame: every frame looks the
// same, and a new tint shows at once.
TEST(CheapDraws, AMirroredTintedPictureLooksTheSameEveryFrame) {
    Halves scene;
    Object& halves = scene.halves();
    halves.transform.set_local_scale({-1.0f, 1.0f, 1.0f});
    struct Case {
        Color colour;
        Rgb left, right;  // 20 pixels either side of the centre
    };
    const Case cases[] = {
        {{0.5f, 1, 1, 1}, {0, 0, 255}, {128, 0, 0}},
        {{0.5f, 1, 1, 1}, {0, 0, 255}, {128, 0, 0}},
        {{0.5f, 1, 1, 1}, {0, 0, 255}, {128, 0, 0}},
        {{1, 1, 1, 1}, {0, 0, 255}, {255, 0, 0}},
        {{1, 1, 1, 1}, {0, 0, 255}, {255, 0, 0}},
        {{1, 1, 1, 1}, {0, 0, 255}, {255, 0, 0}},
        {{1, 1, 0, 0.5f},
         {kBackground.r / 2, kBackground.g / 2, kBackground.b / 2},
         {(255 + kBackground.r) / 2, kBackground.g / 2, kBackground.b / 2}},
        {{1, 1, 0, 0.5f},
         {kBackground.r / 2, kBackground.g / 2, kBackground.b / 2},
         {(255 + kBackground.r) / 2, kBackground.g / 2, kBackground.b / 2}},
    };
    int frame = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(frame++);
        halves.get<SpriteRenderer>()->color = c.colour;
        scene.h.tick();
        SDL_Surface* s = scene.screen.draw();
        EXPECT_TRUE(same(pixel_at(s, 620, 400), c.left, 2));
        EXPECT_TRUE(same(pixel_at(s, 660, 400), c.right, 2));
    }
}

// Shown at another size than it is held, a picture gets a copy at that size once it keeps it:
// the renderer's own bilinear scaling, pixel for pixel.
TEST(CheapDraws, AResizedPictureLooksAsTheRendererScalesIt) {
    Halves scene;
    scene.halves().transform.set_local_scale({1.37f, 0.8f, 1.0f});
    scene.halves().get<SpriteRenderer>()->color = {0.6f, 1, 1, 0.9f};
    std::vector<Rgb> first;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        scene.h.tick();
        SDL_Surface* s = scene.screen.draw();
        // The sprite covers about 585..695 by 368..432.
        int i = 0;
        for (int y = 360; y < 440; y += 3)
            for (int x = 575; x < 705; ++x, ++i) {
                if (frame == 0)
                    first.push_back(pixel_at(s, x, y));
                else if (!same(pixel_at(s, x, y), first[static_cast<std::size_t>(i)], 2))
                    ADD_FAILURE() << "at " << x << ", " << y;
            }
    }
}

TEST(CheapDraws, ATranslucentRoundedPanelBlendsOnceWithNoSeams) {
    testing::Harness h;
    h.add_scene("Panel", [](Scene& s) {
        Object& canvas = s.create("Canvas");
        canvas.transform.set_local_scale({1.0f / 80.0f, 1.0f / 80.0f, 1.0f});
        canvas.transform.set_rect({Camera::kScreenWidth, Camera::kScreenHeight});
        canvas.add<Canvas>();
        Object& panel = s.create("Panel", &canvas);
        // Edges and corner bands at fractions of a pixel.
        panel.transform.set_rect({300.3f, 200.6f});
        panel.transform.set_anchored_position({0.4f, 0.7f, 0.0f});
        Image& image = panel.add<Image>();
        image.color = {0.0f, 0.0f, 0.0f, 0.5f};
        image.corner_radius = 40.3f;
    });
    h.open("Panel");
    HeadlessScreen screen(h.engine(), {}, "");
    // The corners' tinted copies are made for the second frame: every frame looks the same.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        SDL_Surface* s = screen.draw();
        const Rgb inside = pixel_at(s, 640, 400);
        EXPECT_TRUE(same(inside, {kBackground.r / 2, kBackground.g / 2, kBackground.b / 2}, 2));
        // The panel spans about 490..790 by 300..500; its rounded corners reach 40 pixels in.
        for (int x = 495; x <= 785; ++x) {
            SCOPED_TRACE(x);
            EXPECT_TRUE(same(pixel_at(s, x, 400), inside));  // across the middle band
            if (x > 535 && x < 745) {
                EXPECT_TRUE(same(pixel_at(s, x, 303), inside));  // along the top band
            }
        }
        for (int y = 303; y <= 497; ++y) {
            SCOPED_TRACE(y);
            EXPECT_TRUE(same(pixel_at(s, 640, y), inside));  // across every band
        }
        // Inside a corner, next to where it meets the bands.
        EXPECT_TRUE(same(pixel_at(s, 528, 339), inside));
        EXPECT_TRUE(same(pixel_at(s, 529, 341), inside));
        EXPECT_TRUE(same(pixel_at(s, 491, 301), kBackground));  // the cut corner
    }
}

}  // namespace
}  // namespace nestling
