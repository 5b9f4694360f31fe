// How pictures reach the screen: writable pictures upload their changed rectangle, pictures by
// path come through the resolver and are released with their scene, and the screen is
// letterboxed in outputs of another shape, texts included.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "platform/core/scene.h"
#include "platform/headless/headless_screen.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/sdl/bundled_files.h"
#include "platform/sdl/texture_cache.h"
#include "support/harness.h"

namespace nestling {
namespace {

Rgba8 pixel_at(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    std::memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Rgba8 c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// A 200 x 200 pixel picture at the centre of the screen: at 100 pixels per unit and 80 screen
// pixels per unit it covers screen pixels 560..720 by 320..480.
std::shared_ptr<PixelTexture> centre_picture(testing::Harness& h, Rgba8 colour) {
    auto pixels = std::make_shared<PixelTexture>(200, 200);
    pixels->fill({0, 0, 200, 200}, colour);
    h.add_scene("Picture", [pixels](Scene& s) {
        Sprite sprite;
        sprite.width = sprite.height = 200;
        sprite.pixels = pixels;
        s.create("Picture").add<SpriteRenderer>(sprite);
    });
    h.open("Picture");
    return pixels;
}

TEST(PictureUpload, WritablePictureShowsWritesAfterUploadingTheChangedRectangle) {
    testing::Harness h;
    auto pixels = centre_picture(h, {200, 0, 0, 255});
    HeadlessScreen screen(h.engine(), {}, "");
    SDL_Surface* s = screen.draw();
    EXPECT_EQ(pixel_at(s, 640, 400), (Rgba8{200, 0, 0, 255}));
    EXPECT_TRUE(pixels->changed().empty());

    // Paint the bottom-left quarter of the picture; rows count from the bottom.
    pixels->fill({0, 0, 100, 100}, {0, 0, 200, 255});
    EXPECT_EQ(pixels->changed(), (PixelRect{0, 0, 100, 100}));
    s = screen.draw();
    EXPECT_TRUE(pixels->changed().empty());
    EXPECT_EQ(pixel_at(s, 600, 460), (Rgba8{0, 0, 200, 255}));  // bottom left on screen
    EXPECT_EQ(pixel_at(s, 680, 340), (Rgba8{200, 0, 0, 255}));  // top right kept

    // Left as it is, it is soon drawn from a copy prepared with its rows the right way up (the
    // software renderer's flipped copy is slow): a new write must still show at once.
    for (int frame = 0; frame < 3; ++frame) s = screen.draw();
    EXPECT_EQ(pixel_at(s, 600, 460), (Rgba8{0, 0, 200, 255}));
    pixels->fill({100, 100, 100, 100}, {0, 200, 0, 255});
    s = screen.draw();
    EXPECT_EQ(pixel_at(s, 680, 340), (Rgba8{0, 200, 0, 255}));
    EXPECT_EQ(pixel_at(s, 600, 460), (Rgba8{0, 0, 200, 255}));
}

TEST(PictureUpload, PicturesByPathComeThroughTheResolverAndStayWhileAShownSceneNamesThem) {
    testing::Harness h;
    testing::TempDir dir;
    const std::string file = (dir.path() / "dot.png").string();
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 160, 0, 255));
    ASSERT_EQ(IMG_SavePNG(png, file.c_str()), 0);
    SDL_FreeSurface(png);

    std::vector<std::string> asked;
    auto resolve = [&](const std::string& path) {
        asked.push_back(path);
        return path == "dots/green" ? file : std::string();
    };
    auto scene = [](Scene& s) {
        Sprite green;
        green.path = "dots/green";
        green.width = green.height = 200;
        s.create("Green").add<SpriteRenderer>(green);
        Sprite missing;
        missing.path = "dots/missing";
        s.create("Missing").add<SpriteRenderer>(missing, 1);
    };
    h.add_scene("A", scene);
    h.add_scene("B", scene);
    h.open("A");
    HeadlessScreen screen(h.engine(), resolve, "");
    screen.draw();
    SDL_Surface* s = screen.draw();
    EXPECT_EQ(pixel_at(s, 640, 400), (Rgba8{0, 160, 0, 255}));  // a missing picture draws nothing
    EXPECT_EQ(asked, (std::vector<std::string>{"dots/green", "dots/missing"}));
    EXPECT_TRUE(h.logged("no picture for \"dots/missing\""));

    h.open("B");
    screen.draw();
    EXPECT_EQ(asked.size(), 2u);  // the new scene names them too: kept
    // A scene that names the picture only on an inactive object keeps it as well.
    h.add_scene("Later", [](Scene& s) {
        Sprite green;
        green.path = "dots/green";
        Object& hidden = s.create("Holder").create_child("Hidden");
        hidden.add<SpriteRenderer>(green);
        hidden.set_active(false);
    });
    h.open("Later");
    screen.draw();
    h.obj("Holder").child(0)->set_active(true);
    screen.draw();
    EXPECT_EQ(asked.size(), 2u);
    // A scene that does not name it releases it at once: set on an object afterwards, it is
    // read again.
    h.add_scene("Empty", [](Scene& s) { s.create("Blank"); });
    h.open("Empty");
    screen.draw();
    Sprite green;
    green.path = "dots/green";
    h.obj("Blank").add<SpriteRenderer>(green);
    screen.draw();
    EXPECT_EQ(asked.size(), 3u);
}

TEST(PictureUpload, OtherOutputShapesAreLetterboxed) {
    testing::Harness h;
    centre_picture(h, {200, 0, 0, 255});
    HeadlessScreen screen(h.engine(), {}, "", 1000,
                          800);  // screen at 1000 x 625, bars above and below
    SDL_Surface* s = screen.draw();
    EXPECT_EQ(pixel_at(s, 500, 40), (Rgba8{0, 0, 0, 255}));     // top bar
    EXPECT_EQ(pixel_at(s, 500, 760), (Rgba8{0, 0, 0, 255}));    // bottom bar
    EXPECT_EQ(pixel_at(s, 500, 400), (Rgba8{200, 0, 0, 255}));  // the picture at the centre
    // The picture spans 2 world units of 16 across 1000 pixels: 125 pixels.
    EXPECT_EQ(pixel_at(s, 500 - 60, 400), (Rgba8{200, 0, 0, 255}));
    EXPECT_NE(pixel_at(s, 500 - 66, 400), (Rgba8{200, 0, 0, 255}));
}

TEST(PictureUpload, TextsAreDrawnAtEveryOutputScale) {
    // Scaled outputs put texts at fractional pixels, where rounding once pushed texture
    // coordinates past 1 and SDL dropped the text.
    testing::Harness h;
    h.add_scene("Label", [](Scene& s) {
        Object& canvas = s.create("Canvas");
        canvas.transform.set_local_scale({1.0f / 80.0f, 1.0f / 80.0f, 1.0f});
        canvas.transform.set_rect({1280.0f, 800.0f});
        canvas.add<Canvas>();
        Object& o = s.create("Label", &canvas);
        o.transform.set_rect({250.0f, 46.0f});
        auto& t = o.add<Text>("left", 34.0f);
        t.align = TextAlign::Left;
        t.color = {0.0f, 0.0f, 0.0f, 1.0f};
    });
    h.open("Label");
    for (auto [w, h_] : {std::pair{1280, 800}, {1000, 800}, {700, 900}, {1920, 1080}, {333, 777}}) {
        HeadlessScreen screen(h.engine(), {}, bundled_font_file(), w, h_);
        SDL_Surface* s = screen.draw();
        const Letterbox box = Letterbox::fit(w, h_);
        int ink = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) ink += pixel_at(s, x, y).r < 128;
        EXPECT_GT(ink, 10) << w << "x" << h_;
    }
}

}  // namespace
}  // namespace nestling

namespace nestling {
namespace {

TEST(PictureUpload, AHeldSceneHasItsPicturesReadBeforeItIsShown) {
    testing::Harness h;
    testing::TempDir dir;
    const std::string file = (dir.path() / "dot.png").string();
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(png, file.c_str()), 0);
    SDL_FreeSurface(png);
    std::vector<std::string> asked;
    auto resolve = [&](const std::string& path) {
        asked.push_back(path);
        return file;
    };
    h.add_scene("Loading", [](Scene&) {});
    h.add_scene("Game", [](Scene& s) {
        Sprite tub;
        tub.path = "props/tub";
        tub.width = tub.height = 100;
        Object& hidden = s.create("Later");
        hidden.add<SpriteRenderer>(tub);
        hidden.set_active(false);  // shown later in the game: read ahead all the same
    });
    h.open("Loading");
    HeadlessScreen screen(h.engine(), resolve, "");
    auto job = h.engine().scenes().load_async("Game");
    h.tick();  // built and held
    screen.draw();
    EXPECT_EQ(asked, (std::vector<std::string>{"props/tub"}));
    job->allow_scene_activation = true;
    h.tick();
    ASSERT_EQ(h.scene_name(), "Game");
    h.engine().scenes().active()->roots().front()->set_active(true);
    screen.draw();
    EXPECT_EQ(asked.size(), 1u);  // neither the change nor showing it reads the picture again
}

}  // namespace
}  // namespace nestling

namespace nestling {
namespace {

// Pictures asked for ahead are decoded off the renderer's thread; drawn, they are what a direct
// load gives, and a file that cannot be decoded is still reported once.
TEST(PictureUpload, PicturesDecodedAheadDrawAsLoadedOnesAndReportBrokenFiles) {
    testing::Harness h;
    testing::TempDir dir;
    const std::string good = (dir.path() / "opaque.png").string();
    const std::string broken = (dir.path() / "broken.png").string();
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_EQ(IMG_SavePNG(png, good.c_str()), 0);
    SDL_FreeSurface(png);
    {
        std::FILE* f = std::fopen(broken.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        auto resolve = [&](const std::string& p) { return p == "good" ? good : broken; };
        TextureCache cache(renderer, resolve, h.engine().log());
        Sprite a, b;
        a.path = "good";
        b.path = "broken";
        cache.request(a);
        cache.request(b);
        for (int i = 0; i < 500 && cache.decoding(); ++i) SDL_Delay(10);
        EXPECT_FALSE(cache.decoding());
        const Picture* p = cache.picture(a);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->width, 6);
        EXPECT_EQ(p->height, 4);
        EXPECT_TRUE(p->opaque);
        EXPECT_EQ(cache.picture(b), nullptr);
        EXPECT_TRUE(h.logged_starting("cannot load picture \"broken\" from " + broken));
        cache.request(b);  // known broken: not decoded again, not reported again
        EXPECT_FALSE(cache.decoding());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace nestling

namespace nestling {
namespace {

// A picture painted a brush at a time, each frame uploading only what changed, shows on screen
// exactly what uploading the finished picture whole shows.
TEST(PictureUpload, UploadingChangedRectanglesShowsWhatAWholeUploadShows) {
    testing::Harness h;
    auto painted = centre_picture(h, {255, 255, 255, 255});
    HeadlessScreen screen(h.engine(), {}, "");
    screen.draw();
    unsigned seed = 5;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    for (int frame = 0; frame < 40; ++frame) {
        for (int dab = 0; dab < 3; ++dab) {
            const PixelRect r{next(220) - 10, next(220) - 10, 1 + next(30), 1 + next(30)};
            const Rgba8 c{static_cast<Uint8>(next(256)), static_cast<Uint8>(next(256)),
                          static_cast<Uint8>(next(256)), static_cast<Uint8>(next(256))};
            std::vector<Rgba8>& pixels = painted->edit(r);
            const PixelRect in = painted->clip(r);
            for (int y = in.y; y < in.y + in.h; ++y)
                for (int x = in.x; x < in.x + in.w; ++x)
                    pixels[static_cast<std::size_t>(y * 200 + x)] = c;
        }
        screen.draw();
    }
    SDL_Surface* by_rectangles = SDL_DuplicateSurface(screen.draw());
    // The same pixels in a new picture, never drawn: uploaded whole.
    auto whole = std::make_shared<PixelTexture>(*painted);
    h.engine().find("Picture")->get<SpriteRenderer>()->sprite.pixels = whole;
    SDL_Surface* at_once = screen.draw();
    ASSERT_EQ(by_rectangles->h, at_once->h);
    int differing = 0;
    for (int y = 0; y < at_once->h; ++y)
        differing +=
            std::memcmp(static_cast<const Uint8*>(by_rectangles->pixels) + y * by_rectangles->pitch,
                        static_cast<const Uint8*>(at_once->pixels) + y * at_once->pitch,
                        static_cast<std::size_t>(at_once->w) * 4) != 0;
    EXPECT_EQ(differing, 0);
    EXPECT_NE(pixel_at(at_once, 640, 400), (Rgba8{255, 255, 255, 255}));  // it was painted
    SDL_FreeSurface(by_rectangles);
}

}  // namespace
}  // namespace nestling
