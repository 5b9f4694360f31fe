// One family of buttons: in every scene of the table, its boards and panels included, each
// Home, Next, close, confirm and cancel is the family's round disc with the family's glyph, so
// a child who has learnt one knows them all.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "platform/render/widgets.h"
#include "support/harness.h"
#include "support/play_scene.h"

namespace nestling {
namespace {

// Button names by the action they stand for, and the glyph each must show.
const std::map<std::string, std::string>& glyph_by_name() {
    static const std::map<std::string, std::string> m = {
        {"Home", "ui/home_glyph"},
        {"HomeMain", "ui/home_glyph"},
        {"BoardHome", "ui/home_glyph"},
        {"PopUpHome", "ui/home_glyph"},
        {"Next", "ui/next_glyph"},
        {"BoardNext", "ui/next_glyph"},
        {"NotEnoughClose", "ui/close_glyph"},
        {"InterstitialClose", "ui/close_glyph"},
        {"CrossFull", "ui/close_glyph"},
        {"Crosshalf", "ui/close_glyph"},
        {"CrossRate", "ui/close_glyph"},
        {"CloseCredits", "ui/close_glyph"},
        {"GateClose", "ui/close_glyph"},
        {"ThankYouClose", "ui/yes"},
        {"CloseAchievements", "ui/close_glyph"},
        {"AcceptPrivacy", "ui/yes"},
        {"RateYes", "ui/yes"},
        {"YesExit", "ui/yes"},
        {"NoExit", "ui/no"},
    };
    return m;
}

void visit(Object& o, const std::function<void(Object&)>& fn) {
    fn(o);
    for (const auto& c : o.children()) visit(*c, fn);
}

class ButtonFamily : public ::testing::TestWithParam<std::string> {};

TEST_P(ButtonFamily, EveryActionButtonLooksLikeTheOthers) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    h.open(GetParam());
    h.tick();
    int seen = 0;
    std::vector<Object*> roots;
    for (const auto& root : h.engine().scenes().active()->roots()) roots.push_back(root.get());
    for (const auto& root : h.engine().persistent_roots()) roots.push_back(root.get());
    for (Object* root : roots)
        visit(*root, [&](Object& o) {
            const auto it = glyph_by_name().find(o.name);
            if (it == glyph_by_name().end() || !o.get<Button>()) return;
            ++seen;
            SCOPED_TRACE(o.name);
            const Image* disc = o.get<Image>();
            ASSERT_NE(disc, nullptr);
            EXPECT_EQ(disc->sprite.path, "ui/disc");
            const Object* glyph = o.child(0);
            ASSERT_NE(glyph, nullptr);
            ASSERT_NE(glyph->get<Image>(), nullptr);
            EXPECT_EQ(glyph->get<Image>()->sprite.path, it->second);
        });
    // Every game that pays has a Home at least; the boot screens have none.
    if (scene_row(GetParam())->coins > 0) {
        EXPECT_GE(seen, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(SceneTable, ButtonFamily, ::testing::ValuesIn(testing::played_scenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace nestling
