// Pictures held at the size they are shown and without their transparent edges: the resampling
// averages areas without letting the colour of transparent pixels into the edges, and a picture
// kept smaller, or only its visible part, still covers the screen its baked size gives it, with
// its content where it was, upright or turned.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstring>

#include "platform/core/scene.h"
#include "platform/headless/headless_screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sdl/picture_resample.h"
#include "platform/sdl/texture_cache.h"
#include "support/harness.h"

namespace nestling {
namespace {

Uint32 word_at(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    std::memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    return v;
}

// A picture of `w` x `h` pixels from a function of the pixel's place: ARGB8888, as decoded
// pictures are resampled from, or RGBA32, as PNG files are saved from.
template <typename Colour>
SDL_Surface* picture(int w, int h, Colour colour, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const SDL_Color c = colour(x, y);
            const Uint32 v = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
            std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, &v, 4);
        }
    return s;
}

struct Resampled {
    const char* what;
    int from_w, from_h, to_w, to_h;
    SDL_Color (*colour)(int x, int y);
    int x, y;         // an output pixel
    Uint32 expected;  // ARGB8888
};

TEST(PictureResample, AveragesTheAreaEachPixelCoversWeightedByAlpha) {
    const Resampled cases[] = {
        {"a two by two checker becomes its mean", 2, 2, 1, 1,
         [](int x, int y) -> SDL_Color {
             return (x + y) % 2 ? SDL_Color{200, 0, 0, 255} : SDL_Color{0, 0, 100, 255};
         },
         0, 0, 0xff640032},
        // Half the pixel is opaque green, half a transparent red that must not tint it.
        {"a transparent neighbour gives coverage, not colour", 2, 1, 1, 1,
         [](int x, int) -> SDL_Color {
             return x == 0 ? SDL_Color{0, 180, 0, 255} : SDL_Color{255, 0, 0, 0};
         },
         0, 0, 0x8000b400},
        // Five to four: output column 1 covers source [1.25, 2.5), 0.75 of it in the white
        // column 1 and 0.5 in the black column 2: three fifths white, 153 of 255.
        {"at an uneven ratio each share is the area covered", 5, 1, 4, 1,
         [](int x, int) -> SDL_Color {
             const Uint8 v = x <= 1 ? 255 : 0;
             return {v, v, v, 255};
         },
         1, 0, 0xff999999},
        {"an opaque region stays exactly its colour", 10, 10, 8, 8,
         [](int, int) -> SDL_Color {
             return {12, 34, 56, 255};
         },
         5, 3, 0xff0c2238},
    };
    for (const Resampled& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* source = picture(c.from_w, c.from_h, c.colour);
        SDL_Surface* out = resample_picture(source, c.to_w, c.to_h, {0, 0, c.to_w, c.to_h},
                                            SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->w, c.to_w);
        EXPECT_EQ(out->h, c.to_h);
        EXPECT_EQ(word_at(out, c.x, c.y), c.expected);
        SDL_FreeSurface(out);
        SDL_FreeSurface(source);
    }
    // A part of the resampled picture: of a picture numbered by place halved to 2 x 2, the
    // pixel at (1, 1), the mean of the source block at (2, 2).
    SDL_Surface* source = picture(4, 4, [](int x, int y) {
        return SDL_Color{static_cast<Uint8>(10 * x), static_cast<Uint8>(10 * y), 0, 255};
    });
    SDL_Surface* part = resample_picture(source, 2, 2, {1, 1, 1, 1}, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->w, 1);
    EXPECT_EQ(word_at(part, 0, 0) & 0xffffffu, 0x191900u);  // the mean of 20 and 30, twice
    SDL_FreeSurface(part);
    for (const SDL_Rect bad : {SDL_Rect{0, 0, 3, 2}, SDL_Rect{1, 0, 2, 2}, SDL_Rect{0, 0, 0, 2}})
        EXPECT_EQ(resample_picture(source, 2, 2, bad, SDL_PIXELFORMAT_ARGB8888), nullptr);
    EXPECT_EQ(resample_picture(source, 5, 4, {0, 0, 1, 1}, SDL_PIXELFORMAT_ARGB8888), nullptr);
    SDL_FreeSurface(source);
}

TEST(PictureResample, TheVisiblePartLeavesOutOnlyFullyTransparentEdges) {
    SDL_Surface* empty = picture(6, 5, [](int, int) { return SDL_Color{255, 255, 255, 0}; });
    const SDL_Rect nothing = visible_part(empty), expected_nothing{0, 0, 1, 1};
    EXPECT_TRUE(SDL_RectEquals(&nothing, &expected_nothing));
    SDL_FreeSurface(empty);
    // Two faint pixels, alpha 1, at (2, 1) and (4, 3).
    SDL_Surface* faint = picture(6, 5, [](int x, int y) {
        const bool on = (x == 2 && y == 1) || (x == 4 && y == 3);
        return SDL_Color{0, 0, 0, static_cast<Uint8>(on ? 1 : 0)};
    });
    const SDL_Rect seen = visible_part(faint), expected_seen{2, 1, 3, 3};
    EXPECT_TRUE(SDL_RectEquals(&seen, &expected_seen));
    SDL_FreeSurface(faint);
}

// A 200 x 200 picture, red on its left half and blue on its right, drawn by a sprite without a
// declared size at 100 pixels a unit, where the screen shows 80 pixels a unit.
TEST(PictureResample, APictureShownSmallerIsHeldAtThatSizeAndCoversItsBakedPlace) {
    testing::Harness h;
    testing::TempDir dir;
    const std::string file = (dir.path() / "halves.png").string();
    SDL_Surface* png = picture(
        200, 200,
        [](int x, int) {
            return x < 100 ? SDL_Color{220, 0, 0, 255} : SDL_Color{0, 0, 220, 255};
        },
        SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(png, file.c_str()), 0);
    SDL_FreeSurface(png);
    h.add_scene("Halves", [](Scene& s) {
        Sprite halves;
        halves.path = "halves";
        s.create("Halves").add<SpriteRenderer>(halves);
    });
    h.open("Halves");
    HeadlessScreen screen(
        h.engine(), [&](const std::string&) { return file; }, "");
    SDL_Surface* s = screen.draw();
    auto rgb = [&](int x, int y) {
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(word_at(s, x, y), s->format, &r, &g, &b);
        return SDL_Color{r, g, b, 255};
    };
    auto is = [](SDL_Color c, Uint8 r, Uint8 g, Uint8 b) {
        return c.r == r && c.g == g && c.b == b;
    };
    // 160 screen pixels from 560 to 720, the halves meeting at the centre.
    EXPECT_TRUE(is(rgb(560, 400), 220, 0, 0));
    EXPECT_TRUE(is(rgb(639, 400), 220, 0, 0));
    EXPECT_TRUE(is(rgb(640, 400), 0, 0, 220));
    EXPECT_TRUE(is(rgb(719, 321), 0, 0, 220));
    EXPECT_FALSE(is(rgb(720, 400), 0, 0, 220));
    EXPECT_FALSE(is(rgb(559, 400), 220, 0, 0));
}

// A 200 x 200 picture, transparent but for a green square at pixels 120..170 by 30..80, drawn
// upright and, turned a quarter, by triangles: both times its texture holds the square alone.
TEST(PictureResample, APictureWithoutItsTransparentEdgesDrawsItsContentInPlace) {
    testing::Harness h;
    testing::TempDir dir;
    const std::string file = (dir.path() / "square.png").string();
    SDL_Surface* png = picture(
        200, 200,
        [](int x, int y) {
            const bool in = x >= 120 && x < 170 && y >= 30 && y < 80;
            return in ? SDL_Color{0, 200, 0, 255} : SDL_Color{200, 0, 200, 0};
        },
        SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(png, file.c_str()), 0);
    SDL_FreeSurface(png);
    h.add_scene("Square", [](Scene& s) {
        Sprite square;
        square.path = "square";
        s.create("Upright").add<SpriteRenderer>(square);
        Object& turned = s.create("Turned");
        turned.transform.set_position({-4.0f, 0.0f, 0.0f});
        turned.transform.set_local_rotation(90.0f);
        turned.add<SpriteRenderer>(square);
    });
    h.open("Square");
    HeadlessScreen screen(
        h.engine(), [&](const std::string&) { return file; }, "");
    SDL_Surface* s = screen.draw();
    auto green = [&](int x, int y) {
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(word_at(s, x, y), s->format, &r, &g, &b);
        return r == 0 && g == 200 && b == 0;
    };
    // Upright, centred at 640, 400, 0.8 screen pixels a picture pixel: 656..696 by 344..384.
    EXPECT_TRUE(green(658, 346));
    EXPECT_TRUE(green(694, 382));
    EXPECT_FALSE(green(654, 364));
    EXPECT_FALSE(green(676, 386));
    EXPECT_FALSE(green(600, 436));  // where the square would be were it stretched to the whole
    // Turned a quarter about 320, 400: (x, y) goes to (-y, x), the square to 264..304 by
    // 344..384.
    EXPECT_TRUE(green(266, 346));
    EXPECT_TRUE(green(302, 382));
    EXPECT_FALSE(green(262, 364));
    EXPECT_FALSE(green(284, 386));
}

// The cache keeps the baked size as the picture's own, holds fewer texture pixels when asked
// for a smaller scale, and never more than the file has.
TEST(PictureResample, TheCacheHoldsPicturesAtTheirScaleNeverAboveTheBakedSize) {
    testing::Harness h;
    testing::TempDir dir;
    const std::string file = (dir.path() / "block.png").string();
    SDL_Surface* png = picture(
        50, 30,
        [](int, int) {
            return SDL_Color{9, 9, 9, 128};
        },
        SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(png, file.c_str()), 0);
    SDL_FreeSurface(png);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        TextureCache cache(
            renderer, [&](const std::string&) { return file; }, h.engine().log());
        Sprite small, large, silhouette;
        small.path = "small";
        large.path = "large";
        silhouette.path = "mask";
        cache.request(small, false, 0.5f);
        cache.request(silhouette, true, 0.5f);
        for (int i = 0; i < 500 && !cache.make_ready(1.0); ++i) SDL_Delay(10);
        ASSERT_FALSE(cache.decoding());
        const Picture* p = cache.picture(small);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->width, 25);
        EXPECT_EQ(p->height, 15);
        EXPECT_EQ(p->baked_width, 50);
        EXPECT_EQ(p->baked_height, 30);
        const Picture* sil = cache.silhouette(silhouette);
        ASSERT_NE(sil, nullptr);
        EXPECT_EQ(sil->width, 25);
        const Picture* q = cache.picture(large, 1.5f);  // loaded when drawn, at most baked
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->width, 50);
        EXPECT_EQ(q->height, 30);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace nestling
