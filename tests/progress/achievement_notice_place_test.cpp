// Where the achievement notices show: over nothing a child needs. Through the whole game, each
// stays off the pieces of the top row (Home, the trophy, the coins, a game's own counters and
// Share) and, where no reward board dims the game, off everything a child could touch; over a
// reward board that has come down, off its title, coins and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "content/shell/ads_overlay_content.h"
#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achievement_updater.h"
#include "progress/achievements/achivement_button.h"
#include "progress/achievements/achivement_unlock_notification.h"
#include "progress/mini_game.h"
#include "shell/ads_manager.h"
#include "support/harness.h"
#include "support/play_scene.h"

namespace nestling {
namespace {

// An interface object's rectangle on the screen (pixels, y up).
Rect on_screen(Engine& e, const Object& o) {
    const Rect r = o.transform.local_rect();
    const Vec2 a = main_view(e).world_to_screen(o.transform.transform_point({r.x, r.y}));
    const Vec2 b =
        main_view(e).world_to_screen(o.transform.transform_point({r.x + r.w, r.y + r.h}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool meet(Rect a, Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The notices showing now.
std::vector<Object*> notices_up() {
    std::vector<Object*> out;
    if (AchievementUpdater* u = AchievementUpdater::Instance.get())
        for (const Ref<Object>& n :
             {u->achivementUnlockNotification, u->achivementUpdateNotification})
            if (Object* o = n.get(); o && o->active_in_hierarchy()) out.push_back(o);
    return out;
}

// The pieces of the top row: a game's heads-up layer ("Hud") and the trophy, when shown.
std::vector<Object*> top_row(Engine& e) {
    std::vector<Object*> out;
    if (Object* hud = e.try_find("Hud"))
        for (auto& piece : hud->children())
            if (piece->active_in_hierarchy() && piece->transform.has_rect())
                out.push_back(piece.get());
    if (AchivementButton::Shown(e)) out.push_back(e.try_find(AchivementButton::kObjectName));
    return out;
}

// What a child could touch under `area` (the notices themselves let touches through).
std::set<std::string> touchable_under(Engine& e, Rect area) {
    std::set<std::string> found;
    constexpr float kStep = 16.0f;
    for (float x = area.x + kStep / 2; x < area.x + area.w; x += kStep)
        for (float y = area.y + kStep / 2; y < area.y + area.h; y += kStep) {
            const PointerTarget t = e.input().target_at({x, y});
            if (t.object) found.insert(t.object->name);
            for (Collider* c : e.physics().colliders_at(main_view(e).screen_to_world({x, y})))
                found.insert(c->object().name + " (collider)");
        }
    return found;
}

TEST(AchievementNotices, CoverNothingAChildNeedsThroughTheWholeGame) {
    testing::Harness h;
    AdsManager ads(h.engine(), {}, build_ads_overlay);
    h.engine().services().ads_ptr = &ads;
    register_game_scenes(h.engine().scenes());
    Engine& e = h.engine();
    std::set<std::string> covered;
    std::set<std::string> scenes_with_notices;
    // Touchables are probed as a notice drops in: a board then dims the game, or there is none.
    e.on_step_finished([&](const std::string& label) {
        Object* notice = e.try_find(label);
        if (!notice || !notice->get<AchivementUnlockNotification>()) return;
        scenes_with_notices.insert(e.scenes().active_name());
        if (e.try_find("BoardDim")) return;
        for (const std::string& name : touchable_under(e, on_screen(e, *notice)))
            covered.insert(e.scenes().active_name() + ": " + name);
    });
    const testing::Played p = testing::play_scene(
        e, "Splash", {.tick = [&] {
            e.tick();
            for (Object* notice : notices_up())
                for (Object* piece : top_row(e))
                    if (meet(on_screen(e, *notice), on_screen(e, *piece)))
                        covered.insert(e.scenes().active_name() + ": " + piece->name);
        }});
    ASSERT_EQ(p.state, autoplay::Demo::State::complete) << p.failure;
    // Notices show in the games with a board, with none, and on the way back in the hub.
    for (const char* scene : {"GroceryScene", "DiaperScene", "SelectionScene"})
        EXPECT_TRUE(scenes_with_notices.count(scene)) << scene;
    std::string names;
    for (const std::string& c : covered) names += "\n  " + c;
    EXPECT_TRUE(covered.empty()) << "covered by a notice:" << names;
    e.services().ads_ptr = &h.ads();
}

// The grocery's top row is the fullest: the cash and the list's counters between Home and the
// coins.
TEST(AchievementNotices, StayClearOfAGamesTopRowAndOfItsRewardBoardOnceItHasComeDown) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    Engine& e = h.engine();
    h.open("GroceryScene");
    h.tick();
    MiniGame* game = nullptr;
    e.for_each_active([&](Object& o) {
        if (auto* g = o.get<MiniGame>()) game = g;
    });
    ASSERT_NE(game, nullptr);
    game->open_board();
    h.seconds(2.0f);
    std::vector<Object*> needed = top_row(e);
    e.for_each_active([&](Object& o) {
        for (Object* up = o.parent(); up; up = up->parent())
            if (up->name == "Coinzz" && o.transform.has_rect() &&
                (o.get<Text>() || o.get<Button>()))
                needed.push_back(&o);
    });
    ASSERT_GE(needed.size(), 10u);  // the top row, the board's title, coins, count and buttons
    for (const Ref<Object>& banner : {AchievementUpdater::Instance->achivementUnlockNotification,
                                      AchievementUpdater::Instance->achivementUpdateNotification}) {
        banner->set_active(true);
        h.tick();
        const Rect notice = on_screen(e, *banner);
        EXPECT_TRUE(Rect({0, 0, 1280, 800}).contains({notice.x, notice.y}) &&
                    Rect({0, 0, 1280, 800}).contains({notice.x + notice.w, notice.y + notice.h}))
            << banner->name << " off the screen";
        for (Object* piece : needed)
            EXPECT_FALSE(meet(notice, on_screen(e, *piece)))
                << banner->name << " over " << piece->name;
        banner->set_active(false);
    }
}

}  // namespace
}  // namespace nestling
