// The run state, the overlay canvas and the small ad hooks.
#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "content/common/ui.h"
#include "platform/render/widgets.h"
#include "shell/ad_hooks.h"
#include "shell/boot_bar.h"
#include "shell/dont_destroy.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Covers state that outlives a scene: the shared run state, an overlay canvas kept across scenes,
// the small ad hooks and the boot bar. Each test builds its own harness, and a second harness on
// the same data folder plays the next start of the game. Delays are pinned by checking just before
// and just after they should end.
TEST(RunState, AFreshStartHasTheDefaultsAndAFreshStoreReadsZero) {
    testing::Harness h;
    GameManager& gm = GameManager::Instance(h.engine());
    EXPECT_EQ(&gm, &GameManager::Instance(h.engine()));  // one shared instance
    EXPECT_TRUE(gm.SoundOn);
    EXPECT_EQ(gm.ScenetoLoad, "MainMenu");
    EXPECT_EQ(gm.JuiceCut, 1);
    EXPECT_FALSE(gm.CHeckForPanels);
    // Changed here and never saved, so the next start must come up with sound on again even though
    // it shares this data folder.
    gm.SoundOn = false;
    for (const char* key : {"TotalCoins", "LockCrawl", "GiftCrib", "GiftToy", "GiftBag"})
        EXPECT_EQ(h.store().get_int(key), 0) << key;

    testing::Harness next(1, h.data_dir());  // the next start of the game
    EXPECT_TRUE(GameManager::Instance(next.engine()).SoundOn);
}

TEST(OverlayCanvas, SortingOrderFollowsTheSceneEvents) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    // Made before any scene is opened, and it must survive each scene change below.
    Object& overlay = ui::persistent_canvas(h.engine(), "Overlay", 0);
    auto& dd = overlay.add<Dont_Destroy>();
    dd.canvas = overlay.ref();
    struct Case {
        const char* scene;
        const char* event;
        int order;
    };
    // One event gives a different order in each scene, 11 in Loading and 5 in MainMenu, so the
    // handler has to look at the scene and not just the event. Each expected order also differs
    // from the one before it, so an event that did nothing would fail.
    for (const Case c : {Case{"Loading", "SetOrderAfter", 11}, Case{"MainMenu", "SetOrderAfter", 5},
                         Case{"MainMenu", "SetOrder", 200}}) {
        h.open(c.scene);
        ASSERT_TRUE(dd.fire_event(c.event));
        EXPECT_EQ(overlay.get<Canvas>()->sorting_order, c.order) << c.scene << " " << c.event;
    }
    // It knows the camera of the scene now shown (the runner's follows the baby).
    h.open("BabyCrawlingMiniGame");
    // The camera is compared only after a tick, which gives the overlay a frame in the new scene
    // to find it.
    h.tick();
    const Object* camera = h.engine().find_with_tag("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(dd.cam.get(), camera);
}

TEST(AdHooks, BannerAfterDelayAndScreenshots) {
    testing::Harness h;
    h.add_scene("S", [](Scene& s) {
        Object& o = s.create("Hooks");
        o.add<ShowBannerAfterDelay>();
        o.add<GeneralScript>();
    });
    h.open("S");
    // The banner must come between 1.55 s and 1.65 s after the scene opens.
    h.seconds(1.55f);
    EXPECT_EQ(h.ads().count("ShowBanner"), 0);
    h.seconds(0.1f);
    EXPECT_EQ(h.ads().count("ShowBanner"), 1);
    h.obj("Hooks").get<GeneralScript>()->TakeScreenShot();
    EXPECT_EQ(h.device().count("share_screenshot"), 1);
}

TEST(BootBar, TheOtherVariantFillsFasterAndLeavesTheSameWay) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    h.add_scene("OldBoot", [](Scene& s) {
        Object& c = ui::canvas(s, "Canvas", 0);
        Object& bar = ui::image(c, "Bar", {0, 0}, {100, 10});
        // The bar has to start empty, or the tick count below would not hold.
        bar.get<Image>()->set_fill_amount(0.0f);
        s.create("Boot").add<Loading>().Bar = bar.get<Image>()->ref<Image>();
    });
    h.open("OldBoot");
    // 245 ticks fill 0.98 of the bar, so the scene must still be there. Ten more make 255, five
    // beyond a full bar, which leaves room for float rounding and for the scene change itself.
    h.tick(245);  // 0.004 a tick: 250 ticks to fill
    EXPECT_EQ(h.scene_name(), "OldBoot");
    h.tick(10);
    EXPECT_EQ(h.scene_name(), "MainMenu");
}

}  // namespace
}  // namespace nestling
