// The colour canvas: what a brush step paints (the opaque inside only, never the outline),
// dab sizes and edges, the stroke from tick to tick under the pointer, the other canvases
// switched off, the palette, the reset; and every pixel as the whole-texture way paints it.
#include <gtest/gtest.h>

#include <random>

#include "platform/core/engine.h"
#include "scenes/painting/canvas_fixture.h"
#include "scenes/painting/drawable_drawing_color.h"
#include "scenes/painting/drawing_settings_drawing_color.h"
#include "support/harness.h"
#include "support/whole_texture_painter.h"

namespace nestling::testing {
namespace {

using painting::Drawable_DrawingColor;
using painting::DrawingColorPen;
using painting::DrawingSettings_DrawingColor;

constexpr Rgba8 kRed{255, 0, 0, 255};

// The world point at the centre of pixel (x, y) of a canvas at the origin.
Vec3 world_of_pixel(const PixelTexture& p, int x, int y) {
    return {(static_cast<float>(x) - static_cast<float>(p.width()) / 2.0f) / 80.0f,
            (static_cast<float>(y) - static_cast<float>(p.height()) / 2.0f) / 80.0f, 0.0f};
}
Vec2 screen_of_pixel(const PixelTexture& p, int x, int y) {
    return {640.0f - static_cast<float>(p.width()) / 2.0f + static_cast<float>(x),
            400.0f - static_cast<float>(p.height()) / 2.0f + static_cast<float>(y)};
}

int count_changed(const PixelTexture& now, const PixelTexture& before) {
    int n = 0;
    for (std::size_t i = 0; i < now.pixels().size(); ++i)
        n += now.pixels()[i] != before.pixels()[i];
    return n;
}

struct ColourScene {
    Harness h;
    Drawable_DrawingColor* canvas = nullptr;
    std::shared_ptr<PixelTexture> pixels;

    explicit ColourScene(std::shared_ptr<PixelTexture> picture) : pixels(std::move(picture)) {
        h.add_scene("Canvas", [this](Scene& s) {
            canvas = &add_canvas<Drawable_DrawingColor>(s, "Picture", pixels);
        });
        h.open("Canvas");
        h.tick();
    }
    DrawingColorPen& pen() { return h.engine().run_state<DrawingColorPen>(); }
    void brush(int x, int y) { canvas->PenBrush(world_of_pixel(*pixels, x, y)); }
};

// A 120 x 60 line drawing: transparent 10 pixels around, a white inside, an outline column of
// grey 49 at x = 60 and one of grey 50 (not outline: too light) at x = 80.
std::shared_ptr<PixelTexture> line_drawing() {
    return picture(120, 60, [](int x, int y) {
        if (x < 10 || x >= 110 || y < 10 || y >= 50) return kClear;
        if (x == 60) return Rgba8{49, 49, 49, 255};
        if (x == 80) return Rgba8{50, 50, 50, 255};
        return kWhite;
    });
}

TEST(ColourCanvas, PaintsTheInsideOnBothSidesOfTheOutlineButNeverTheOutlineOrOutside) {
    ColourScene c(line_drawing());
    c.pen().Pen_Width = 2;
    c.brush(2, 30);
    c.brush(117, 30);  // one line across the whole picture, transparent ends included
    const PixelTexture& p = *c.pixels;
    const auto unpainted = line_drawing();
    for (int x = 0; x < 120; ++x) {
        for (int y = 26; y <= 34; ++y) {
            const Rgba8 was = unpainted->pixel(x, y);
            const bool under_brush = y >= 28 && y <= 32;
            const bool paintable = was.a != 0 && x != 60;
            EXPECT_EQ(p.pixel(x, y), under_brush && paintable ? kRed : was) << x << "," << y;
        }
    }
}

TEST(ColourCanvas, DabsAreTwiceTheWidthPlusOneSquareAndStopAtTheEdges) {
    struct Case {
        int width, x, y;
        PixelRect painted;
    };
    const Case cases[] = {
        {16, 50, 50, {34, 34, 33, 33}},  // the brush
        {2, 50, 50, {48, 48, 5, 5}},     // the pencil
        {0, 50, 50, {50, 50, 1, 1}},
        // At the left edge: no spill into the right end of the rows below and above.
        {2, 0, 50, {0, 48, 3, 5}},
        {2, 99, 50, {97, 48, 3, 5}},  // the right edge: none into the next rows' left end
        {2, 50, 0, {48, 0, 5, 3}},    // the bottom and top rows
        {2, 50, 99, {48, 97, 5, 3}},
    };
    for (const Case& k : cases) {
        ColourScene c(picture(100, 100, [](int, int) { return kWhite; }));
        c.pen().Pen_Width = k.width;
        c.brush(k.x, k.y);
        int painted = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool inside = x >= k.painted.x && x < k.painted.x + k.painted.w &&
                                    y >= k.painted.y && y < k.painted.y + k.painted.h;
                const bool red = c.pixels->pixel(x, y) == kRed;
                painted += red;
                EXPECT_EQ(red, inside) << "width " << k.width << " at " << k.x << "," << k.y
                                       << ": pixel " << x << "," << y;
            }
        EXPECT_EQ(painted, k.painted.w * k.painted.h);
    }
}

// Every pixel, after every step, as the whole-texture way paints it, and nothing changed outside
// the rectangle that uploads: random strokes of every pen width over a drawing of every kind of
// pixel, starting and ending off the picture's edges.
TEST(ColourCanvas, PaintsEveryPixelAsTheWholeTextureWayAndMarksAllItChanges) {
    std::mt19937 random(7);
    auto drawing = picture(97, 61, [&](int x, int y) {
        switch ((x * 7 + y * 13) % 5) {
            case 0:
                return kClear;
            case 1:
                return Rgba8{40, 40, 40, 255};
            case 2:
                return Rgba8{49, 49, 49, 128};
            case 3:
                return Rgba8{200, 180, 10, 255};
            default:
                return Rgba8{50, 50, 50, 3};
        }
    });
    for (int width : {0, 1, 2, 7, 16, 24}) {
        ColourScene c(std::make_shared<PixelTexture>(*drawing));
        c.pen().Pen_Width = width;
        c.pen().Pen_Colour = {0.2f, 0.6f, 0.9f, 0.5f};
        PixelTexture whole(*drawing);
        WholeTexturePainter reference(whole, width,
                                      colour_rule(painting::to_pixel(c.pen().Pen_Colour)));
        std::uniform_int_distribution<int> x(-10, 106), y(-10, 70), lift(0, 5);
        for (int step = 0; step < 40; ++step) {
            if (lift(random) == 0) {
                c.canvas->previous_drag_position = {};
                reference.lift();
            }
            const int px = x(random), py = y(random);
            const PixelTexture before(*c.pixels);
            c.pixels->clear_changed();
            c.brush(px, py);
            reference.step(c.canvas->previous_drag_position);
            ASSERT_EQ(c.pixels->pixels(), whole.pixels()) << "width " << width << " step " << step;
            const PixelRect r = c.pixels->changed();
            for (int yy = 0; yy < 61; ++yy) {
                for (int xx = 0; xx < 97; ++xx) {
                    if (xx < r.x || xx >= r.x + r.w || yy < r.y || yy >= r.y + r.h) {
                        ASSERT_EQ(c.pixels->pixel(xx, yy), before.pixel(xx, yy));
                    }
                }
            }
        }
    }
}

TEST(ColourCanvas, AHeldStrokeJoinsTicksWithLinesAndAPressOffThePictureIsDead) {
    // Two white halves with a transparent gap between (x 40..59): the gap is on the canvas but
    // not part of the drawing.
    ColourScene c(picture(100, 40, [](int x, int) { return x >= 40 && x < 60 ? kClear : kWhite; }));
    c.pen().Pen_Width = 1;
    const PixelTexture& p = *c.pixels;
    // A fast move across the gap in one tick: a straight line on both sides, the gap untouched.
    c.h.press(screen_of_pixel(p, 10, 20));
    c.h.move(screen_of_pixel(p, 90, 20));
    for (int x : {10, 30, 39, 60, 75, 90}) EXPECT_EQ(p.pixel(x, 20), kRed) << x;
    EXPECT_EQ(p.pixel(50, 20), kClear);
    // Off the canvas for a tick and back: the stroke goes on, but not by a line from the last
    // pixel painted before leaving.
    c.h.move(screen_of_pixel(p, 90, 60));
    c.h.move(screen_of_pixel(p, 90, 10));
    c.h.move(screen_of_pixel(p, 70, 10));
    EXPECT_EQ(p.pixel(80, 10), kRed);
    EXPECT_EQ(p.pixel(90, 15), kWhite);
    c.h.release();

    // A press beside the picture, dragged onto it, paints nothing until it is let go.
    ColourScene d(picture(100, 40, [](int, int) { return kWhite; }));
    d.pen().Pen_Width = 1;
    d.h.press(screen_of_pixel(*d.pixels, -20, 20));
    d.h.move(screen_of_pixel(*d.pixels, 50, 20));
    d.h.move(screen_of_pixel(*d.pixels, 60, 20));
    EXPECT_EQ(count_changed(*d.pixels, *picture(100, 40, [](int, int) { return kWhite; })), 0);
    d.h.release();
    d.h.press(screen_of_pixel(*d.pixels, 50, 20));
    EXPECT_EQ(d.pixels->pixel(50, 20), kRed);
}

TEST(ColourCanvas, PressingOnePictureSwitchesTheOthersOffUntilReleaseAndPlaysTheBrush) {
    Harness h;
    Drawable_DrawingColor *left = nullptr, *right = nullptr;
    std::shared_ptr<PixelTexture> right_pixels = picture(100, 100, [](int, int) { return kWhite; });
    h.add_scene("Two", [&](Scene& s) {
        left = &add_canvas<Drawable_DrawingColor>(
            s, "Left", picture(100, 100, [](int, int) { return kWhite; }), {-1.0f, 0.0f, 0.0f});
        right = &add_canvas<Drawable_DrawingColor>(s, "Right", right_pixels, {1.0f, 0.0f, 0.0f});
        left->otherDrawables = {right->ref<Behaviour>()};
        right->otherDrawables = {left->ref<Behaviour>()};
        Object& sound = s.create("BrushSound");
        left->BrushSound = right->BrushSound =
            sound.add<AudioSource>("sounds/pop").ref<AudioSource>();
    });
    h.open("Two");
    h.tick();
    h.press({560.0f, 400.0f});  // on the left picture
    EXPECT_FALSE(right->enabled());
    EXPECT_TRUE(h.audio().is_playing(*left->BrushSound));
    h.move({720.0f, 400.0f});  // over the right one
    h.move({730.0f, 400.0f});
    EXPECT_EQ(count_changed(*right_pixels, *picture(100, 100, [](int, int) { return kWhite; })), 0);
    h.release();
    EXPECT_TRUE(right->enabled());
    EXPECT_FALSE(h.audio().is_playing(*left->BrushSound));
}

TEST(ColourCanvas, PaletteColoursAndTheEraserAsPainted) {
    struct Case {
        void (DrawingSettings_DrawingColor::*handler)();
        Rgba8 painted;
    };
    const Case cases[] = {
        {&DrawingSettings_DrawingColor::SetMarkerRed, {255, 0, 0, 255}},
        {&DrawingSettings_DrawingColor::SetMarkerCgreen, {0, 255, 255, 255}},
        {&DrawingSettings_DrawingColor::SetMarkerLightBlue, {73, 138, 200, 255}},
        {&DrawingSettings_DrawingColor::SetMarkerGreen, {0, 255, 0, 255}},
        {&DrawingSettings_DrawingColor::SetMarkerBlue, {0, 0, 255, 255}},
        {&DrawingSettings_DrawingColor::SetMarkerpurple, {161, 45, 238, 255}},
        {&DrawingSettings_DrawingColor::SetMarkerMagenta, {255, 0, 255, 255}},
        {&DrawingSettings_DrawingColor::SetMarkerOrange, {238, 44, 88, 255}},
        {&DrawingSettings_DrawingColor::SetMarkerLightOrange, {238, 158, 44, 255}},
        {&DrawingSettings_DrawingColor::SetMarkeryellow, {255, 235, 4, 255}},
        {&DrawingSettings_DrawingColor::SetMarkerskyblue, {44, 232, 238, 255}},
        // The eraser paints white; the picture's own unpainted colour does not come back.
        {&DrawingSettings_DrawingColor::SetEraser, {255, 255, 255, 255}},
        {&DrawingSettings_DrawingColor::PartialSetEraser, {255, 255, 255, 255}},
    };
    for (const Case& k : cases) {
        ColourScene c(picture(20, 20, [](int, int) { return Rgba8{250, 240, 160, 255}; }));
        auto& palette = c.canvas->object().add<DrawingSettings_DrawingColor>();
        c.pen().Pen_Width = 1;
        c.brush(5, 5);  // red first
        (palette.*k.handler)();
        c.brush(5, 5);
        EXPECT_EQ(c.pixels->pixel(5, 5), k.painted);
    }
    ColourScene c(picture(20, 20, [](int, int) { return kWhite; }));
    auto& palette = c.canvas->object().add<DrawingSettings_DrawingColor>();
    palette.SetMarkerWidth(3.9f);
    EXPECT_EQ(c.pen().Pen_Width, 3);
    palette.SetTransparency(0.5f);  // the pen as it is, and the colours chosen after
    EXPECT_EQ(c.pen().Pen_Colour, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    palette.SetMarkerBlue();
    c.brush(10, 10);
    EXPECT_EQ(c.pixels->pixel(10, 10), (Rgba8{0, 0, 255, 128}));
}

TEST(ColourCanvas, StartsFromTheUnpaintedPictureAndResetsToIt) {
    Harness h;
    auto shown = picture(10, 10, [](int, int) { return kRed; });  // painted in an earlier visit
    Drawable_DrawingColor* canvas = nullptr;
    h.add_scene("Canvas", [&](Scene& s) {
        canvas = &add_canvas<Drawable_DrawingColor>(s, "Picture", shown);
        canvas->defaultImage = writable(picture(10, 10, [](int, int) { return kWhite; }));
    });
    h.open("Canvas");
    h.tick();
    EXPECT_EQ(shown->pixel(3, 3), kWhite);
    canvas->PenBrush(world_of_pixel(*shown, 3, 3));
    EXPECT_EQ(shown->pixel(3, 3), kRed);
    canvas->ResetCanvas();
    EXPECT_EQ(shown->pixels(), picture(10, 10, [](int, int) { return kWhite; })->pixels());
}

}  // namespace
}  // namespace nestling::testing
