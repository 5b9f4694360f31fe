// The colouring screen of patterns and stickers: a pattern chosen lights its swatch alone and
// its brush reveals that pattern, exactly as made from the drawing; stickers get their own
// names and become draggable; the drawers slide into place.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/baby/diaper_sticker_drag.h"
#include "scenes/painting/btns_selection.h"
#include "scenes/painting/drawable.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Runs on the game's real scene table: each test starts at the chooser and enters through
// PatternCard, with a tick after each step so that the new screen's objects can be found by name.
struct Patterns : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.open("MiniGameSelection");
        h.tick();
        h.tap("PatternCard");
        h.tick();
    }
    BtnsSelection& b() { return *h.obj("PatternController").get<BtnsSelection>(); }
    static float alpha(const Ref<Object>& shine) { return shine->get<Image>()->color.a; }
    // Reads the button's last child as its shine, so a child added after the shine would be read
    // in its place.
    float shine(const std::string& button) { return alpha(h.obj(button).children().back()->ref()); }
};

TEST_F(Patterns, APatternLightsAloneAndItsBrushRevealsItAligned) {
    h.tap("PatternTool1");
    EXPECT_EQ(shine("PatternTool1"), 1.0f);
    h.tap("Pattern4");
    EXPECT_EQ(alpha(b().Shine[4]), 1.0f);
    EXPECT_EQ(alpha(b().Shine[3]), 0.0f);
    EXPECT_FALSE(h.find("PatternPanel"));  // choosing hides the panels
    auto& canvas = *h.obj("PatternPage").get<painting::Drawable>();
    const PixelTexture& page = *h.obj("PatternPage").get<SpriteRenderer>()->sprite.pixels;
    const Vec2 at = h.screen_of("PatternPage");
    // A stroke 240 screen units wide, 40 off the page's centre, moved in 8 steps.
    h.drag(at + Vec2{-120, 40}, at + Vec2{120, 40}, 8);
    const std::vector<Rgba8>& reference = canvas.referenceImage[4].pixels->pixels();
    int revealed = 0;
    for (std::size_t i = 0; i < page.pixels().size(); ++i) {
        // Pixels still equal to the unpainted page are skipped. Any other must match the reference
        // at the same index, so a pattern revealed shifted or scaled fails here.
        if (page.pixels()[i] == canvas.defaultImageColorsArray[i]) continue;
        EXPECT_EQ(page.pixels()[i], reference[i]) << i;
        ++revealed;
    }
    // Without this floor the loop would also pass when the brush painted nothing.
    EXPECT_GT(revealed, 1000);
}

TEST_F(Patterns, StickersGetTheirOwnNamesAndBecomeDraggableOnceTheyLand) {
    h.tap("PatternTool2");
    // Time for two slides one after the other, plus a small margin; the position is then compared
    // exactly.
    h.seconds(2 * BtnsSelection::kSlideSeconds + 0.05f);
    EXPECT_EQ(h.obj("PatternStickerDrawer").transform.local_position(), BtnsSelection::kC1Down);
    h.tap("PatternSticker1");
    h.tap("PatternSticker5");
    EXPECT_EQ(shine("PatternSticker5"), 1.0f);
    EXPECT_EQ(shine("PatternSticker1"), 0.0f);
    EXPECT_EQ(h.obj("Sticker1").get<StickersDragDiaper>(), nullptr);  // still flying
    h.seconds(BtnsSelection::kStickerFlight + 0.1f);
    // Names follow the order of choosing, not the button: PatternSticker5, tapped second, gives
    // Sticker2.
    for (const char* name : {"Sticker1", "Sticker2"}) {
        EXPECT_NE(h.obj(name).get<StickersDragDiaper>(), nullptr) << name;
        EXPECT_EQ(h.obj(name).tag, "Stickers");
    }
    h.tap("PatternShare");
    // Counts device calls since the harness started, so the steps before the share must have made
    // none.
    EXPECT_EQ(h.device().calls().size(), 1u);
}

}  // namespace
}  // namespace nestling
