// The diaper change played by gestures: the option lists, the stickers and when they can be
// dragged, Done leading through the whole change, the diaper going on the baby or springing
// back, the blanket and sleep.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "content/baby/diaper_builders.h"
#include "kit/appearance.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "scenes/baby/diaper_drag.h"
#include "scenes/baby/diaper_scene.h"
#include "scenes/baby/diaper_sticker_drag.h"
#include "scenes/painting/brush_coverage.h"
#include "scenes/painting/drawable.h"
#include "scenes/painting/drawable_drawing_color.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct Diaper : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.open("DiaperScene");
        h.tick();  // the scene's start
    }
    DiaperScene& ds() { return *h.obj("DiaperController").get<DiaperScene>(); }
    Object& diaper() { return *ds().MainObjDiaper.get(); }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    float alpha(const std::string& name) { return tint_of(h.obj(name))->a; }
    // Done, then the diaper's way into the changing view, and the tick its grip starts on.
    void done_and_arrived() {
        h.tap("Done");
        h.seconds(DiaperScene::kComeDelay + DiaperScene::kComeSeconds);
        h.tick();
    }
    // Where the diaper's middle is on the screen.
    Vec2 diaper_middle() { return h.screen_of("DiaperLines"); }
    painting::Drawable& brush(const std::string& canvas) {
        return *h.obj(canvas).get<painting::Drawable>();
    }
    const std::vector<Rgba8>& pixels(const std::string& canvas) {
        return brush(canvas).drawable_texture->pixels();
    }
    void open_list(const std::string& tab) {
        h.tap(tab);
        h.seconds(DiaperScene::kListSlide);
    }
};

using painting::to_pixel;

TEST_F(Diaper, DoneWithNothingDesignedStillRunsTheWholeChange) {
    EXPECT_EQ(DiaperScene::instance.get(), &ds());
    EXPECT_FALSE(shown("DiaperPanel"));
    EXPECT_FALSE(shown("Grid"));
    h.tap("Done");
    EXPECT_TRUE(shown("DiaperPanel"));
    EXPECT_EQ(diaper().parent(), ds().DiaperPanel.get());
    EXPECT_EQ(h.obj("Baby").get<Animator>()->current_state(), "babydiaper");
    h.seconds(DiaperScene::kComeDelay);
    EXPECT_EQ(diaper().transform.local_scale().x, DiaperScene::kWaitingScale);
    EXPECT_EQ(diaper().get<DiaperDrag>(), nullptr);  // still on its way in
    EXPECT_EQ(alpha("Arrow2"), 0.0f);
    h.seconds(DiaperScene::kComeSeconds);
    h.tick();
    EXPECT_EQ(diaper().transform.local_position(), DiaperScene::kDiaperWaits);
    EXPECT_NE(diaper().get<DiaperDrag>(), nullptr);
    EXPECT_EQ(alpha("Arrow2"), 1.0f);
    EXPECT_FALSE(shown("Blanket"));  // nothing to tap before the diaper is on

    h.drag(diaper_middle(), h.screen_of("DiaperColl"), 20);
    EXPECT_FALSE(shown("OldDiaper"));
    EXPECT_EQ(diaper().transform.local_position(), DiaperScene::kDiaperOnBaby);
    EXPECT_EQ(diaper().transform.local_scale().x, DiaperScene::kOnBabyScale);
    EXPECT_EQ(diaper().get<DiaperDrag>(), nullptr);
    EXPECT_FALSE(h.obj("DiaperColl").get<Collider>()->enabled());
    EXPECT_EQ(alpha("Arrow2"), 0.0f);
    EXPECT_EQ(alpha("Arrow3"), 0.0f);
    EXPECT_TRUE(shown("Blanket"));
    EXPECT_TRUE(shown("BlanketArrow"));

    h.tap("Quilt");
    EXPECT_FALSE(shown("BlanketArrow"));
    EXPECT_FALSE(shown("Closeeye2"));
    h.seconds(DiaperScene::kBlanketSeconds);
    EXPECT_EQ(h.obj("Blanket").transform.local_position(), (Vec3{0, -185, 1}));
    EXPECT_TRUE(shown("Closeeye2"));
    EXPECT_EQ(h.obj("Closeeye1").transform.local_scale(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(shown("HomeHint"));
    h.seconds(DiaperScene::kHomeHintDelay);
    EXPECT_TRUE(shown("HomeHint"));
    h.tap("Home");
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(Diaper, LetGoAwayFromTheBabyTheDiaperSpringsBackWithThePointersSwappedBack) {
    done_and_arrived();
    const Vec2 grip = diaper_middle();
    h.press(grip);
    h.move(grip + Vec2{-60, 160});
    EXPECT_EQ(alpha("Arrow2"), 0.0f);  // the pointer moves to the baby's bottom
    EXPECT_EQ(alpha("Arrow3"), 1.0f);
    EXPECT_EQ(diaper().transform.position().z, DiaperDrag::kHeldDepth);
    h.move(grip + Vec2{-120, 300});  // over the baby's head, not its bottom
    h.release();
    EXPECT_EQ(diaper().transform.local_position(), (Vec3{463, -229, 1}));
    EXPECT_EQ(alpha("Arrow2"), 1.0f);
    EXPECT_EQ(alpha("Arrow3"), 0.0f);
    EXPECT_TRUE(shown("OldDiaper"));
    EXPECT_FALSE(shown("Blanket"));
    // And it still goes on afterwards.
    h.drag(diaper_middle(), h.screen_of("DiaperColl"), 20);
    EXPECT_TRUE(shown("Blanket"));
}

TEST_F(Diaper, StickersAreNumberedAndLandInTheBandThenDragFreelyUntilTheDiaperLeaves) {
    h.tap("StickersTab");
    h.seconds(DiaperScene::kListSlide);
    for (int n : {4, 7, 4}) h.tap("StickerButton" + std::to_string(n));
    h.seconds(DiaperScene::kStickerFlight + 0.05f);
    h.tick();
    ASSERT_EQ(diaper().child_count(), DiaperScene::kOwnParts + 3);
    for (int k = 1; k <= 3; ++k) {
        Object& s = *diaper().child(DiaperScene::kOwnParts + static_cast<std::size_t>(k - 1));
        EXPECT_EQ(s.name, "Sticker" + std::to_string(k));
        EXPECT_EQ(s.tag, "Stickers");
        const Vec3 at = s.transform.local_position();
        EXPECT_GE(at.x, -0.23f);
        EXPECT_LE(at.x, 0.26f);
        EXPECT_GE(at.y, 0.93f);
        EXPECT_LE(at.y, 1.46f);
        EXPECT_NE(s.get<StickersDragDiaper>(), nullptr);
    }
    EXPECT_EQ(ds().Counter, 3);
    EXPECT_EQ(ds().Temp.get(), &h.obj("Sticker3"));
    EXPECT_TRUE(h.obj("StickerButton4Shine").get<Image>()->enabled());
    EXPECT_FALSE(h.obj("StickerButton7Shine").get<Image>()->enabled());

    // Dragged, a sticker (the newest lies on top) stays where it is dropped, back at its own
    // draw order.
    const Vec2 to = diaper_middle() + Vec2{-150, 40};
    h.drag(h.screen_of("Sticker3"), to, 12);
    EXPECT_NEAR(h.screen_of("Sticker3").x, to.x, 0.5f);
    EXPECT_NEAR(h.screen_of("Sticker3").y, to.y, 0.5f);
    EXPECT_EQ(sorting_order_of(h.obj("Sticker3")), 45);

    done_and_arrived();
    for (int k = 1; k <= 3; ++k) {
        Object& s = h.obj("Sticker" + std::to_string(k));
        EXPECT_EQ(s.parent(), &diaper());
        EXPECT_FALSE(s.get<Collider>()->enabled());
        EXPECT_FALSE(s.get<StickersDragDiaper>()->enabled());
    }
}

// A sticker whose flight ends after Done is never made draggable and does not hold up the
// change; nor does one placed while the diaper comes in.
TEST_F(Diaper, AStickerStillFlyingAtDoneNeitherBlocksTheChangeNorBecomesDraggable) {
    h.tap("StickersTab");
    h.seconds(DiaperScene::kListSlide);
    h.tap("StickerButton1");
    h.tap("Done");
    ds().StickersPlace(2);  // as a button left in reach would
    h.seconds(DiaperScene::kComeDelay);
    ds().StickersPlace(3);
    h.seconds(DiaperScene::kComeSeconds + 0.5f);
    h.tick();
    for (const char* name : {"Sticker1", "Sticker2", "Sticker3"}) {
        EXPECT_EQ(h.obj(name).get<StickersDragDiaper>(), nullptr) << name;
        EXPECT_EQ(h.obj(name).get<Collider>(), nullptr) << name;
    }
    ASSERT_NE(diaper().get<DiaperDrag>(), nullptr);
    h.drag(diaper_middle(), h.screen_of("DiaperColl"), 20);
    EXPECT_TRUE(shown("Blanket"));
}

TEST_F(Diaper, ATabSlidesItsListDownIntoViewAndHidesTheOthers) {
    EXPECT_TRUE(shown("TabHint"));
    struct Case {
        const char* tab;
        int index;
        const char* list;
        Vec3 rest;
    };
    for (const Case& c : {Case{"PatternsTab", 1, "Patterns", {10.475f, -475.65f, 0}},
                          Case{"ColoursTab", 0, "Colours", {0, -731, 0}},
                          Case{"StickersTab", 2, "Stickers", {10.475f, -475.65f, 0}}}) {
        SCOPED_TRACE(c.tab);
        h.tap(c.tab);
        EXPECT_TRUE(shown("Grid"));
        EXPECT_FALSE(shown("TabHint"));
        Object& content = *ds().Scrollers[static_cast<std::size_t>(c.index)].get()->child(0);
        EXPECT_EQ(content.name, std::string(c.list) + "Content");
        // From above the window, one tick of the slide done.
        const float one_tick = 1.0f / 60.0f / DiaperScene::kListSlide;
        EXPECT_NEAR(content.transform.local_position().y, 311.0f + (c.rest.y - 311.0f) * one_tick,
                    0.01f);
        h.seconds(DiaperScene::kListSlide);
        EXPECT_EQ(content.transform.local_position(), c.rest);
        for (const Ref<Object>& list : ds().Scrollers)
            EXPECT_EQ(list.get()->active_self(), list.get() == content.parent());
    }
}

TEST_F(Diaper, AColourButtonLightsItsRingAloneAndNotesItsIndex) {
    h.tap("ColoursTab");
    h.seconds(DiaperScene::kListSlide);
    h.tap("Colour3");
    h.tap("Colour8");
    EXPECT_EQ(GameManager::Instance(h.engine()).Col, 7);
    for (std::size_t i = 0; i < ds().Colorshien.size(); ++i)
        EXPECT_EQ(ds().Colorshien[i].get()->get<Image>()->enabled(), i == 7) << i;
}

TEST_F(Diaper, TheButtonsSwitchTheBrushesAndPickWhatTheyReveal) {
    EXPECT_FALSE(brush("PaintObj").enabled());  // nothing paints before a brush is picked
    EXPECT_FALSE(brush("TexObj").enabled());
    struct Case {
        const char* tab;
        const char* button;
        bool colour, pattern;
    };
    for (const Case& c :
         {Case{"ColoursTab", "Colour3", true, false}, Case{"PatternsTab", "Pattern5", false, true},
          Case{"StickersTab", "StickerButton1", false, false},
          Case{"ColoursTab", "Colour12", true, false}}) {
        SCOPED_TRACE(c.button);
        open_list(c.tab);
        h.tap(c.button);
        EXPECT_EQ(brush("PaintObj").enabled(), c.colour);
        EXPECT_EQ(brush("TexObj").enabled(), c.pattern);
    }
    EXPECT_EQ(brush("PaintObj").referenceImageTexture, brush("PaintObj").referenceImage[11].pixels);
    EXPECT_EQ(brush("TexObj").referenceImageTexture, brush("TexObj").referenceImage[4].pixels);
    h.tap("Done");
    EXPECT_FALSE(brush("PaintObj").enabled());
    EXPECT_FALSE(h.obj("PaintObj").get<Collider>()->enabled());
    EXPECT_FALSE(h.obj("TexObj").get<Collider>()->enabled());
}

// Every reference is the canvas's size and clear exactly where the diaper's silhouette is, so
// no stroke can paint past the diaper's edge.
TEST_F(Diaper, EveryReferenceCarriesTheSilhouette) {
    const auto shape = h.engine().services().assets().pixels("diaper/blank");
    ASSERT_TRUE(shape);
    const std::vector<Rgba8>& s = shape->pixels();
    for (const char* canvas : {"PaintObj", "TexObj"}) {
        EXPECT_EQ(brush(canvas).referenceImage.size(),
                  canvas == std::string("PaintObj") ? diaper::kColours.size()
                                                    : static_cast<std::size_t>(diaper::kPatterns));
        for (const Sprite& r : brush(canvas).referenceImage) {
            ASSERT_EQ(r.pixels->pixels().size(), s.size()) << canvas;
            int outside = 0, inside = 0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                const Rgba8 p = r.pixels->pixels()[i];
                outside += s[i].a == 0 && p.a != 0;
                inside += s[i].a == 255 && p.a != 0;
            }
            EXPECT_EQ(outside, 0) << canvas;
            EXPECT_GT(inside, 0) << canvas;  // a pattern's motifs, a colour everywhere
        }
    }
    const Rgba8 pink = to_pixel(diaper::kColours[1]);
    const Sprite& solid = brush("PaintObj").referenceImage[1];
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].a == 255) {
            ASSERT_EQ(solid.pixels->pixels()[i], pink) << i;
        }
}

// A child's stroke across the diaper and far past its edge, in colour and then in a pattern:
// the colour fills the diaper under the brush and nothing outside it changes.
TEST_F(Diaper, PaintingColoursTheDiaperAndNeverSpills) {
    const std::vector<Rgba8> white = pixels("PaintObj");
    open_list("ColoursTab");
    h.tap("Colour10");
    const Vec2 middle = diaper_middle();
    h.press(middle);
    for (Vec2 to : {Vec2{-420, 0}, Vec2{-100, -260}, Vec2{0, 0}})  // past the left edge, below
        for (int step = 1; step <= 12; ++step)
            h.move(middle + to * (static_cast<float>(step) / 12));
    h.release();
    const Rgba8 blue = to_pixel(diaper::kColours[9]);
    const std::vector<Rgba8>& now = pixels("PaintObj");
    int painted = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (white[i].a == 0) {
            ASSERT_EQ(now[i], Rgba8{}) << i;
        }
        painted += now[i] == blue;
    }
    EXPECT_GT(painted, 2000);
    EXPECT_GE(h.audio().play_count("sounds/brush_swish"), 2);  // restarted as it paints

    open_list("PatternsTab");
    h.tap("Pattern1");
    h.drag(middle, middle + Vec2{420, 200}, 12);
    const std::vector<Rgba8>& dots = pixels("TexObj");
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (white[i].a == 0) {
            ASSERT_EQ(dots[i], Rgba8{}) << i;
        }
    EXPECT_NE(dots, std::vector<Rgba8>(dots.size()));
    EXPECT_EQ(pixels("PaintObj"), now);  // the colour under the pattern stays
}

// A quick stroke moves some 30 pixels a tick: one leaving the diaper, its last tick inside a
// good way short of the edge and its next just past it, still paints right up to the edge.
TEST_F(Diaper, AQuickStrokeRunningOffTheDiaperPaintsUpToItsEdge) {
    const auto shape = h.engine().services().assets().pixels("diaper/blank");
    ASSERT_TRUE(shape);
    open_list("ColoursTab");
    h.tap("Colour10");
    Object& canvas = h.obj("PaintObj");
    const Sprite& picture = brush("PaintObj").drawable_sprite;
    const Vec2 middle = painting::world_to_pixel(canvas.transform, picture,
                                                 h.obj("DiaperLines").transform.position());
    const int width = shape->width(), row = static_cast<int>(middle.y);
    auto solid = [&](int x) { return shape->pixels()[row * width + x].a == 255; };
    int edge = 0;  // the diaper's left edge in the middle row
    while (edge < width && !solid(edge)) ++edge;
    ASSERT_LT(edge, static_cast<int>(middle.x));
    auto screen = [&](int x) {
        const Vec2 local{
            (static_cast<float>(x) - static_cast<float>(width) / 2.0f) / picture.pixels_per_unit,
            (middle.y - static_cast<float>(picture.height) / 2.0f) / picture.pixels_per_unit};
        return h.screen_of_world(canvas.transform.transform_point(local));
    };
    h.press(screen(static_cast<int>(middle.x)));
    for (int x : {edge + 25, edge - 5, edge - 35}) h.move(screen(x));
    h.release();
    const Rgba8 blue = to_pixel(diaper::kColours[9]);
    for (int x = edge; x < static_cast<int>(middle.x); ++x)
        if (solid(x)) {
            ASSERT_EQ(pixels("PaintObj")[static_cast<std::size_t>(row * width + x)], blue) << x;
        }
}

}  // namespace
}  // namespace nestling
