// The drawing picker and the painting scene: the row's pages and arrows, the choice carried
// into the painting scene, the trays and pen widths, stamps printed once a touch and never by a
// tool's button or into the paint, the ways out; and the drawings themselves, which must hold
// nothing a brush cannot colour.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "content/painting/drawings.h"
#include "platform/core/services.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/painting/drawable_drawing_color.h"
#include "scenes/painting/paiting_scene.h"
#include "scenes/painting/select_drawing.h"
#include "scenes/painting/stamp_printer.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct Picker : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.open("DrawingSelection");
        h.tick();
    }
    float row_x() { return h.obj("Content").transform.local_position().x; }
    bool can_tap(const std::string& name) { return h.obj(name).get<Button>()->interactable; }
};

TEST_F(Picker, TheArrowsSlideTheRowAPageWhileTheOtherWaitsAndADrawingOpensInThePaintingScene) {
    EXPECT_EQ(row_x(), SelectDrawing::kFirstPage);
    h.tap("Right");
    EXPECT_FALSE(can_tap("Right"));
    EXPECT_TRUE(can_tap("Left"));
    h.seconds(SelectDrawing::kSlideSeconds);
    EXPECT_EQ(row_x(), SelectDrawing::kSecondPage);
    EXPECT_TRUE(can_tap("Right"));
    h.tap("Left");
    EXPECT_FALSE(can_tap("Left"));
    h.seconds(SelectDrawing::kSlideSeconds);
    EXPECT_EQ(row_x(), SelectDrawing::kFirstPage);

    h.tap("Draw3");
    h.tick();
    EXPECT_EQ(h.scene_name(), "DrawingScene");
    EXPECT_EQ(GameManager::Instance(h.engine()).SelectedDraw, 2);
}

TEST_F(Picker, HomeLeadsToTheHubAndTheCrayonsToTheColouringScreens) {
    h.tap("Crayons");
    h.tick();
    EXPECT_EQ(h.scene_name(), "MiniGameSelection");
    h.open("DrawingSelection");
    h.tick();
    h.tap("Home");
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

struct Painting : ::testing::Test {
    testing::Harness h;
    void open_drawing(int chosen) {
        register_game_scenes(h.engine().scenes());
        GameManager::Instance(h.engine()).SelectedDraw = chosen;
        h.open("DrawingScene");
        h.tick();
    }
    PaitingScene& ps() { return *h.obj("PaintingController").get<PaitingScene>(); }
    PixelTexture& page() { return *h.obj("Page").get<SpriteRenderer>()->sprite.pixels; }
    int stamps() {
        int n = 0;
        for (int i = 0; i < 20; ++i) n += h.find("StampImage" + std::to_string(i)) != nullptr;
        return n;
    }
    int& pen_width() { return h.engine().run_state<painting::DrawingColorPen>().Pen_Width; }
};

TEST_F(Painting, ShowsTheChosenDrawingOnlyAndTheFirstForAChoiceOutOfRange) {
    for (int chosen : {4, 17, -1}) {
        testing::Harness fresh;
        register_game_scenes(fresh.engine().scenes());
        GameManager::Instance(fresh.engine()).SelectedDraw = chosen;
        fresh.open("DrawingScene");
        fresh.tick();
        const int expected = chosen >= 0 && chosen < 10 ? chosen : 0;
        for (int i = 0; i < 10; ++i) {
            std::string name = drawings::kKeys[static_cast<std::size_t>(i)];
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
            EXPECT_EQ(fresh.find(name) != nullptr, i == expected) << chosen << " " << name;
        }
        EXPECT_NE(fresh.obj("Page").get<SpriteRenderer>()->sprite.pixels, nullptr);
    }
}

TEST_F(Painting, TraysSetThePenAndStampingAndAFingerPaintsTheChosenColour) {
    open_drawing(0);
    h.tap("PencilTray");
    h.seconds(PaitingScene::kTraySeconds);
    h.tap("Pencil9");  // blue
    EXPECT_EQ(pen_width(), PaitingScene::kPencilWidth);
    h.tap("BrushTray");
    EXPECT_EQ(pen_width(), PaitingScene::kBrushWidth);
    EXPECT_FALSE(h.find("Pencil9"));  // its tray is closed
    h.seconds(PaitingScene::kTraySeconds);
    EXPECT_EQ(h.obj("BrushesContent").transform.local_position().y, PaitingScene::kTrayTo[0]);
    h.tap("Brush5");  // green
    // The house's wall, below the left window: white until painted.
    const Vec2 wall = h.screen_of("Page") + Vec2{-106, -124};
    const int x = 256 - 106, y = 256 - 124;
    EXPECT_EQ(page().pixel(x, y), (Rgba8{255, 255, 255, 255}));
    h.drag(wall, wall + Vec2{20, 0}, 4);
    EXPECT_EQ(page().pixel(x, y), (Rgba8{0, 255, 0, 255}));
}

TEST_F(Painting, StampsPrintOnEveryNewTouchNotWhileSlidingNorOnButtonsNorIntoThePaint) {
    open_drawing(0);
    const Vec2 on_page = h.screen_of("Page");
    h.tap("StampTray");
    h.seconds(PaitingScene::kTraySeconds);
    h.tap("Stamp2");
    EXPECT_TRUE(ps().Stamp);
    EXPECT_EQ(stamps(), 0);  // the stamp's own button prints none
    const std::vector<Rgba8> unpainted = page().pixels();
    h.press(on_page);
    h.move(on_page + Vec2{60, 0});
    h.move(on_page + Vec2{120, 0});
    h.release();
    EXPECT_EQ(stamps(), 1);
    EXPECT_EQ(page().pixels(), unpainted);
    const Vec3 printed = h.obj("StampImage0").transform.position();
    EXPECT_NEAR(printed.x, (on_page.x - 640.0f) / 80.0f, 0.01f);  // where the touch began
    EXPECT_NEAR(printed.y, (on_page.y - 400.0f) / 80.0f, 0.01f);
    EXPECT_EQ(printed.z, kStampZ);
    EXPECT_EQ(h.obj("StampImage0").transform.local_scale().x, PaitingScene::kStampScale);
    h.tap(on_page + Vec2{-100, 100});
    EXPECT_EQ(stamps(), 2);
    EXPECT_EQ(ps().StampCounter, 2);

    // Opening a tray, the stamp tray too, turns stamping off, and the brush paints again.
    h.tap("StampTray");
    EXPECT_FALSE(ps().Stamp);
    h.tap(on_page);
    EXPECT_EQ(stamps(), 2);
    EXPECT_NE(page().pixels(), unpainted);
}

TEST_F(Painting, NextGoesBackToThePickerAndHomeToTheHub) {
    open_drawing(0);
    ASSERT_TRUE(h.find("Next"));
    h.tap("Next");
    h.tick();
    EXPECT_EQ(h.scene_name(), "DrawingSelection");
    open_drawing(0);
    h.tap("Home");
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

// Every pixel of every drawing is clear, the white inside or the outline (black or dark grey,
// which the brush never paints): a mid grey left by smoothing would stay uncoloured as a halo.
TEST(Drawings, HoldOnlyClearWhiteAndOutlinePixels) {
    testing::Harness h;
    for (const char* key : drawings::kKeys) {
        const auto pixels =
            h.engine().services().assets().pixels(std::string("painting/page_") + key);
        ASSERT_NE(pixels, nullptr) << key;
        EXPECT_EQ(pixels->width(), static_cast<int>(drawings::kPageSize)) << key;
        int white = 0, other = 0;
        for (Rgba8 c : pixels->pixels()) {
            if (c.a == 0 || painting::is_outline(c)) continue;
            (c == Rgba8{255, 255, 255, 255} ? white : other) += 1;
        }
        EXPECT_EQ(other, 0) << key;
        EXPECT_GT(white, 30000) << key;
    }
}

}  // namespace
}  // namespace nestling
