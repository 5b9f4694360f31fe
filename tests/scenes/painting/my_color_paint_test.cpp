// The colouring screen with stamps and stickers: stickers spawned quickly get distinct names
// and each becomes draggable, dragged they stay on the page, the bin takes stickers and not
// stamps, stamps keep the template's size, the colour tabs turn stamping off, the ways out.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "platform/physics/box_collider.h"
#include "scenes/painting/my_color_paint.h"
#include "scenes/painting/stickers_drag_paint.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct Paint : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.open("MiniGameSelection");
        h.tick();
        h.tap("PaintCard");
        h.tick();
    }
    MyColorPaint& p() { return *h.obj("PaintController").get<MyColorPaint>(); }
    void open_drawer(int tool) {
        h.tap("Tool" + std::to_string(tool));
        h.seconds(MyColorPaint::kUpSeconds + MyColorPaint::kDownSeconds + 0.05f);
    }
};

TEST_F(Paint, StickersInQuickSuccessionGetTheirOwnNamesEachDraggableAndStayOnThePage) {
    open_drawer(3);
    EXPECT_EQ(h.obj("StickerDrawer").transform.local_position(), MyColorPaint::kC2Down);
    h.tap("PaintSticker1");
    h.tap("PaintSticker2");
    h.tap("PaintSticker3");
    h.seconds(MyColorPaint::kStickerFlight + 0.1f);
    for (int n = 1; n <= 3; ++n) {
        Object& s = h.obj("Sticker" + std::to_string(n));
        EXPECT_NE(s.get<BoxCollider2D>(), nullptr) << n;
        EXPECT_NE(s.get<StickersDragPaint>(), nullptr) << n;
        EXPECT_EQ(s.tag, "Stickers");
    }
    // Dragged far off, it stops at the page's edge of its range.
    h.drag(h.screen_of("Sticker2"), {1270, 790}, 10);
    const Vec3 at = h.obj("Sticker2").transform.local_position();
    EXPECT_EQ(at.x, StickersDragPaint::kMaxX);
    EXPECT_EQ(at.y, StickersDragPaint::kMaxY);
    EXPECT_EQ(at.z, StickersDragPaint::kZ);
}

TEST_F(Paint, TheBinTakesAStickerButNotAStamp) {
    open_drawer(3);
    h.tap("PaintSticker1");
    h.seconds(MyColorPaint::kStickerFlight + 0.1f);
    h.drag_to("Sticker1", "Delete1", 20);
    h.tick();
    EXPECT_FALSE(h.find("Sticker1"));
    EXPECT_TRUE(h.logged("Deleted"));

    open_drawer(2);
    h.tap("PaintStamp1");
    const Vec2 bin = h.screen_of("Delete1");
    h.tap(bin);
    ASSERT_TRUE(h.find("StampImage0"));
    EXPECT_EQ(h.obj("StampImage0").transform.local_scale(),
              h.obj("PaintStampImage").transform.local_scale());  // the template's size
    h.tick();
    EXPECT_TRUE(h.find("StampImage0"));  // stamps carry no tag
}

TEST_F(Paint, ColourTabsTurnStampingOffAndExitLeadsToThePicker) {
    open_drawer(2);
    h.tap("PaintStamp3");
    EXPECT_TRUE(p().Stamp);
    h.tap("Tool1");
    h.tap("PencilTab");
    EXPECT_FALSE(p().Stamp);
    EXPECT_TRUE(h.find("PaintPencil4"));
    EXPECT_FALSE(h.find("PaintBrush4"));
    h.tap("Share");
    EXPECT_EQ(h.device().calls().size(), 1u);
    h.tap("PaintExit");
    h.tick();
    EXPECT_EQ(h.scene_name(), "DrawingSelection");
}

}  // namespace
}  // namespace nestling
