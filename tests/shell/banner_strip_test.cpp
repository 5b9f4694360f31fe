// Where a banner shows, the strip it covers at the bottom of the screen holds nothing a child
// must touch: no button, nothing draggable, no drop target. Every scene of the table is played
// by its player with the house ads on, and the strip is probed whenever the banner shows and
// the finger is up.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "content/common/ui.h"
#include "content/shell/ads_overlay_content.h"
#include "platform/core/services.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "shell/ads_manager.h"
#include "shell/ads_overlay.h"
#include "state/build_list.h"
#include "support/harness.h"
#include "support/play_scene.h"

namespace nestling {
namespace {

constexpr float kProbeStep = 16.0f;  // canvas units between probed points
constexpr int kProbeEvery = 15;      // ticks

// What a child could touch under the banner now (with the banner itself out of the way).
std::set<std::string> under_banner(Engine& e) {
    std::set<std::string> found;
    Object* banner = e.try_find("Banner");
    if (!banner) return found;
    banner->set_active(false);
    const float left = 640.0f - AdsOverlay::kBannerWidth / 2.0f;
    const float bottom = 400.0f + AdsOverlay::kBannerY - AdsOverlay::kBannerHeight / 2.0f;
    for (float x = left + kProbeStep / 2; x < left + AdsOverlay::kBannerWidth; x += kProbeStep)
        for (float y = bottom + kProbeStep / 2; y < bottom + AdsOverlay::kBannerHeight;
             y += kProbeStep) {
            const PointerTarget t = e.input().target_at({x, y});
            if (t.object) found.insert(t.object->name);
            for (Collider* c : e.physics().colliders_at(main_view(e).screen_to_world({x, y})))
                found.insert(c->object().name + " (collider)");
        }
    banner->set_active(true);
    return found;
}

TEST(BannerProbe, FindsAButtonAndATargetUnderTheBanner) {
    testing::Harness h;
    AdsManager ads(h.engine(), {}, build_ads_overlay);
    h.engine().services().ads_ptr = &ads;
    h.add_scene("Strip", [](Scene& s) {
        Object& c = ui::canvas(s, "Canvas", 0);
        ui::button(c, "LowButton", {-200, -380}, {40, 40}, {1, 1, 1, 1});
        ui::button(c, "HighButton", {0, -275}, {80, 80}, {1, 1, 1, 1});  // just above the strip
        Object& target = s.create("LowTarget");
        target.transform.set_position({2.0f, -4.8f, 0});
        target.add<BoxCollider2D>(Vec2{0.3f, 0.3f}).is_trigger = true;
    });
    h.open("Strip");
    ads.ShowBanner();
    h.tick();
    EXPECT_EQ(under_banner(h.engine()),
              (std::set<std::string>{"LowButton", "LowTarget (collider)"}));
    EXPECT_TRUE(h.obj("Banner").active_self());
    h.engine().services().ads_ptr = &h.ads();
}

class BannerStrip : public ::testing::TestWithParam<std::string> {};

TEST_P(BannerStrip, HoldsNothingToTouchWhileTheBannerShows) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    AdsManager ads(h.engine(), {}, build_ads_overlay);
    h.engine().services().ads_ptr = &ads;
    const std::string scene = GetParam();
    std::set<std::string> touched;
    int ticks = 0;
    testing::play_scene(h.engine(), scene,
                        {.until_scenes = 2, .hub_choice = testing::first_built_game(), .tick = [&] {
                             Engine& e = h.engine();
                             e.tick();
                             if (++ticks % kProbeEvery != 0 || e.input().held()) return;
                             if (e.scenes().active_name() != scene) return;
                             Object* banner = e.try_find("Banner");
                             if (!banner) return;
                             for (const std::string& name : under_banner(e)) touched.insert(name);
                         }});
    std::string names;
    for (const std::string& n : touched) names += " \"" + n + "\"";
    EXPECT_TRUE(touched.empty()) << "under the banner:" << names;
    h.engine().services().ads_ptr = &h.ads();
}

// Every scene of the table, and one that shows "coming soon".
std::vector<std::string> probed_scenes() {
    std::vector<std::string> out = testing::played_scenes();
    for (std::string_view name : kBuildList)
        if (!scene_row(name)) {
            out.emplace_back(name);
            break;
        }
    return out;
}

INSTANTIATE_TEST_SUITE_P(SceneTable, BannerStrip, ::testing::ValuesIn(probed_scenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace nestling
