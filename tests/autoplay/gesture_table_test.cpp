// Every step a child finishes by a gesture, played with the gesture its hint shows at a child's
// pace (autoplay/child.h), one row a step: the step must end at the stroke (or tap) that its
// rules say, neither sooner (a press that counts, a stroke that counts twice) nor later (a
// collider a child's stroke does not clear). Rubs also run slower and a little narrower than
// the hint, which must not change the count, and each rub starts after a press alone, which
// must count nothing.
//
// A new scene adds a row for each of its steps (docs/adding-a-scene.md says how).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/scene_table.h"
#include "autoplay/child.h"
#include "scenes/kitchen/cooking_scene.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

using autoplay::Child;
using autoplay::Play;

// Taps on one thing, a child's pause apart.
struct Taps {
    std::string what;
};
// Things carried one after the other, each as soon as it shows, onto `to` ("" for each thing's
// own slot, its name followed by "a").
struct Carries {
    std::vector<std::string> things;
    std::string to;
};
// Takes a tool and stirs with it over a thing from side to side, `reach` screen units either side
// of its middle, a pointer move a tick: a step that counts drag steps, not strokes.
struct Stir {
    std::string tool, over;
    float reach;
};
// Takes a tool and draws its working part down along a line, from `reach` screen units above
// its middle to as far below; again and again, a child's pause apart.
struct Sweep {
    std::string tool, part, along;
    float reach;
};
// Takes a tool and goes over a square `half` screen units either side of the middle of `over`,
// side to side, each stroke `row` lower than the last (Child::cover).
struct Cover {
    std::string tool, over;
    float half, row;
};
using Gesture = std::variant<Child::RubShown, Taps, Carries, Sweep, Stir, Cover>;

struct StepRow {
    std::string scene;
    // The step, as the scene reports it (Engine::step_finished), whose end brings this one on;
    // "" for the scene's first step. The scene's own player plays up to it.
    std::string after;
    std::string ready;  // what shows once the step can be played (the tool's hint)
    Gesture gesture;
    std::string ends;  // the step's end, as the scene reports it
    int strokes;       // the stroke (or tap) that ends it
    // Sets up the run state before the scene opens, for a step that only some runs bring.
    std::function<void(Engine&)> prepare = nullptr;
};

// The fruit plate cut `way` (the way the run owes the next plate).
std::function<void(Engine&)> cut(CookingScene::CuttingWay way) {
    return [way](Engine& e) { GameManager::Instance(e).CuttingWayOwed = static_cast<int>(way); };
}
constexpr auto kAlongLines = CookingScene::CuttingWay::GuideLines;

std::ostream& operator<<(std::ostream& os, const StepRow& r) {
    return os << r.scene << " " << r.ends;
}

using Rub = Child::RubShown;  // tool, its working part ("" for the tool), hint, over

const std::vector<StepRow>& rows() {
    static const std::vector<StepRow> table = {
        // scene, after, ready, gesture, ends, strokes
        {"HospitalScene", "cuff on", "Arrow1", Taps{"Pump"}, "blood pressure", 4},
        {"HospitalScene", "gel out", "ArrowtoRub", Rub{"gel", "", "ArrowtoRub", "gelend"}, "gel",
         9},
        {"HospitalScene", "scanner ready", "ScannerArrow",
         Rub{"ScannerObj", "ProbeHead", "ArrowForScan", "GelCol"}, "scan", 14},
        {"DeliveryScene", "", "Cutain", Taps{"Cutain"}, "curtain drawn", 1},
        {"BathScene", "soap", "ShowerHint", Rub{"shower", "", "Arrow", "Drops"}, "shower", 6},
        {"BathScene", "shower", "TowelHint", Rub{"towel", "", "Arrow", "Drops"}, "towel", 13},
        {"BabyDressing", "", "Guide1", Carries{{"Image2"}, "Baby"}, "dressed", 1},
        {"BabyDressing", "dressed", "ListClose", Taps{"ListClose"}, "list closed", 1},
        {"MomDressing", "", "Pointer1", Carries{{"Image5"}, "Mom"}, "dressed", 1},
        {"MomDressing", "dressed", "NextItem", Taps{"NextItem"}, "list closed", 1},
        {"MomMakeOver", "", "Hand1", Taps{"Blush"}, "list opened", 1},
        {"MomMakeOver", "list opened", "Blush1", Taps{"Blush1"}, "blush", 1},
        {"BabyRoomDecoration", "", "TrashAnim", Carries{{"t1", "t2", "t3", "t4", "t5"}, "bin"},
         "trash", 5},
        {"BabyRoomDecoration", "trash", "dirt_cleanerHint",
         Rub{"dirt_cleaner", "ClenerCollider", "Arrow2", "d2"}, "floor", 6},
        {"BabyRoomDecoration", "floor", "wiperHint", Rub{"wiper", "wipercol", "Arrow4", "Smudge1"},
         "window", 6},
        {"BabyRoomDecoration", "window", "Stick1Hint", Carries{{"Stick1", "Stick2", "Stick3"}, ""},
         "crib", 3},
        {"BabyFeeding", "food", "CupcakeHint", Taps{"Cupcake"}, "snack", 3},
        {"BabyFeeding", "snack", "TissuePaperHint", Rub{"TissuePaper", "", "WipeHint", "Dirt2"},
         "clean", 10},
        {"DiaperScene", "", "TabHint", Taps{"ColoursTab"}, "list opened", 1},
        {"DiaperScene", "list opened", "Colour1", Taps{"Colour1"}, "colour", 1},
        {"DiaperScene", "", "Done", Taps{"Done"}, "changing view", 1},
        {"DiaperScene", "diaper here", "Arrow2", Carries{{"DiaperLines"}, "DiaperColl"},
         "diaper on", 1},
        {"DiaperScene", "diaper on", "BlanketArrow", Taps{"Quilt"}, "asleep", 1},
        {"PlayingScene", "", "Toy1", Taps{"Toy1"}, "first toy", 1},
        {"PlayingScene", "", "Drum", Taps{"Drum"}, "drum", 1},
        {"PlayingScene", "first toy", "Next", Taps{"Next"}, "board", 1},
        // Six wipes from her shower's full wet, the seventh touch finds her dry.
        {"MomSpa", "shower", "TowelHint", Rub{"Towel", "", "TowelHintRub", "WaterDrop"}, "towel",
         7},
        // The dryer comes in on the left (the first left entry), then each stroke blows one
        // side: the 13th left entry is the 24th stroke.
        {"MomHairSpa", "shower", "DryerHint", Rub{"Dryer", "", "DryerHintRub", "HairAreaLeft"},
         "dryer", 24},
        {"CookingScene", "", "ArrowToTap", Taps{"Dish1"}, "dish chosen", 1},
        {"CookingScene", "knife ready", "WhiteLine1",
         Sweep{"knife", "KnifeColl", "WhiteLine1", 110}, "cut line 1", 1, cut(kAlongLines)},
        {"CookingScene", "cut line 1", "WhiteLine2", Sweep{"knife", "KnifeColl", "WhiteLine2", 110},
         "cut line 2", 1, cut(kAlongLines)},
        {"CookingScene", "cut line 2", "WhiteLine3", Sweep{"knife", "KnifeColl", "WhiteLine3", 110},
         "cut line 3", 1, cut(kAlongLines)},
        // By strokes: the knife carried onto the piece the pointer shows, then again once it is
        // back beside the fruit.
        {"CookingScene", "knife ready", "ArrowToFruit", Carries{{"knife"}, "ArrowToFruit"},
         "stroke 1", 1, cut(CookingScene::CuttingWay::KnifeStrokes)},
        {"CookingScene", "knife back", "ArrowToFruit", Carries{{"knife"}, "ArrowToFruit"},
         "stroke 2", 1, cut(CookingScene::CuttingWay::KnifeStrokes)},
        {"CookingScene", "plate here", "ArrowToPlate", Carries{{"S1"}, ""}, "slice plated 1", 1},
        {"CookingScene", "plate before mom", "ArrowToEatFruit", Carries{{"S1a"}, "EatingColl"},
         "slice eaten 1", 1},
        {"ClothWashing", "", "ArrowOfDrawer", Taps{"Drawer1"}, "drawer opened", 1},
        {"ClothWashing", "detergent in", "ArrowOfDrawer", Taps{"Drawer2"}, "drawer closed", 1},
        {"ClothWashing", "basket here", "BucketArrow1",
         Carries{{"suit1", "suit2", "suit3", "suit4", "suit5", "suit6"}, ""}, "cloth in drum 6", 6},
        {"ClothWashing", "drum loaded", "DoorArrow1", Taps{"DoorGlass"}, "door shut", 1},
        {"ClothWashing", "door shut", "MachinOnArrow", Taps{"On"}, "machine on", 1},
        {"ClothWashing", "washed", "MachinOnArrow", Taps{"On"}, "machine off", 1},
        {"ClothWashing", "door open", "BucketArrow2",
         Carries{{"suit1a", "suit2a", "suit3a", "suit4a", "suit5a", "suit6a"}, "SuitCol"},
         "cloth in basket 6", 6},
        {"ClothWashing", "clothes to hang", "ArrowToDry",
         Carries{{"s1", "s2", "s3", "s4", "s5", "s6"}, ""}, "cloth hung 6", 6},
        {"ClothWashing", "pegs out", "ArrowForPins",
         Carries{{"pin1", "pin2", "pin3", "pin4", "pin5", "pin6"}, ""}, "peg fixed 6", 6},
        {"CookingScene", "stove in", "Arrow1", Taps{"btnoff"}, "fire on", 1},
        {"CookingScene", "pan ready", "PanHint", Carries{{"pan"}, "StoveColl"}, "pan on stove", 1},
        {"CookingScene", "milk ready", "MilkHint", Carries{{"milk"}, "StoveColl"},
         "carton on stove", 1},
        {"CookingScene", "milk boiled", "Arrow1", Taps{"btnoff"}, "fire off", 1},
        {"CookingScene", "glass here", "PanPourHint", Carries{{"pan"}, "glass-front"},
         "pan over glass", 1},
        {"CookingScene", "straw in", "GlassHint", Carries{{"glass-front"}, "EatingColl"},
         "drink taken", 1},
        {"CookingScene", "plates in", "VegAnim1",
         Carries{{"Lettuce", "Tomato", "Cheese", "Cucumber", "Egg", "Bacon"}, ""}, "filling 6", 6},
        {"CookingScene", "sauce ready", "SauceHint", Carries{{"sauce"}, "plate1"}, "sauce on bread",
         1},
        {"CookingScene", "sandwich ready", "Arrow6", Taps{"WholeSandwich"}, "sandwich eaten", 4},
        {"CookingScene", "soup stove in", "Arrow1", Taps{"btnoff"}, "soup fire on", 1},
        {"CookingScene", "pot ready", "PanHint", Carries{{"pan"}, "StoveColl"}, "pot on stove", 1},
        {"CookingScene", "oil ready", "OilHint", Carries{{"oil"}, "StoveColl"}, "oil on stove", 1},
        {"CookingScene", "flour ready", "FlourHint", Carries{{"flour"}, "StoveColl"},
         "flour on stove", 1},
        {"CookingScene", "garlic1 ready", "garlic1Hint", Carries{{"garlic1"}, "StoveColl"},
         "garlic1 on stove", 1},
        {"CookingScene", "salt ready", "saltHint", Carries{{"salt"}, "StoveColl"}, "salt on stove",
         1},
        // 0.005 of the cooked soup's alpha a drag step: opaque at the 201st in single precision.
        {"CookingScene", "spoon ready", "ArrowZ", Stir{"Spoon", "pan", 30}, "stirred", 201},
        {"CookingScene", "stirred", "Arrow1", Taps{"btnoff"}, "soup fire off", 1},
        {"CookingScene", "soup fire off", "PanPourHint", Carries{{"pan"}, "bowl"}, "pot over bowl",
         1},
        {"CookingScene", "spoonful 1", "SpoonHint", Carries{{"spoon"}, "EatingColl"},
         "spoonful taken 1", 1},
        {"CookingScene", "oranges here", "ArrowKnife",
         Sweep{"knifeJ", "juicecol", "Orange1Path", 110}, "orange 1 cut", 1},
        {"CookingScene", "orange 1 cut", "ArrowKnife",
         Sweep{"knifeJ", "juicecol", "Orange2Path", 110}, "orange 2 cut", 1},
        {"CookingScene", "juicer here", "ArrowToJug", Carries{{"right"}, "machinecol"},
         "piece in 1", 1},
        {"CookingScene", "juicer loaded", "JuicBtn", Taps{"JuicBtn"}, "juicing", 1},
        {"CookingScene", "juice ready", "ArrowfromJug", Carries{{"jug"}, "Glass"}, "jug over glass",
         1},
        {"CookingScene", "glass full", "GlassToDrink", Carries{{"Glass"}, "EatingColl"},
         "juice taken", 1},
        // The iron's band is about 55 screen units wide: strokes 40 apart overlap a little.
        {"PressingScene2", "", "Arrow", Cover{"Iron", "Shirt", 120, 40}, "cloth 1 ironed", 5},
        {"PressingScene2", "cloth 1 ironed", "Arrow", Cover{"Iron", "Dress", 120, 40},
         "cloth 2 ironed", 5},
        {"FoldingScene", "", "Arrow", Taps{"ShirtTap"}, "cloth 1 folded", 4},
        {"FoldingScene", "cloth 1 folded", "Arrow", Taps{"DressTap"}, "cloth 2 folded", 4},
        {"DrawingScene", "", "StampTray", Taps{"StampTray"}, "tray 2", 1},
    };
    return table;
}

// How the child goes about it: at its pace and the hint's width, or slower and narrower.
struct Manner {
    float stroke_seconds;
    float width;
};
constexpr Manner kChildsPace{Child::kChildStrokeSeconds, 1.0f};
constexpr Manner kSlowAndNarrow{2.0f * Child::kChildStrokeSeconds, 0.8f};

struct Step {
    std::vector<std::string> reported;  // outlives the engine, which reports into it
    testing::Harness h;
    Child child{h.engine()};
    Play play;  // ends before the child it plays

    bool reported_step(const std::string& label) const {
        return std::find(reported.begin(), reported.end(), label) != reported.end();
    }
    void run(const std::function<bool()>& until, float seconds) {
        play.begin();
        for (int t = 0; t < static_cast<int>(seconds * Child::kTicksPerSecond) && !until(); ++t) {
            h.tick();
            child.tick();
        }
    }
    // Opens the scene and lets its own player play up to the row's step, then takes over once
    // the step can be played.
    void reach(const StepRow& row) {
        register_game_scenes(h.engine().scenes());
        h.engine().on_step_finished([this](const std::string& s) { reported.push_back(s); });
        if (row.prepare) row.prepare(h.engine());
        h.open(row.scene);
        const SceneRow* scene = scene_row(row.scene);
        ASSERT_NE(scene, nullptr);
        if (!row.after.empty()) {
            play = scene->player.play(child);
            run([&] { return reported_step(row.after); }, scene->player.bound_seconds);
            ASSERT_TRUE(reported_step(row.after)) << child.failure();
            play = Play();
            child.new_visit();
        }
        play = child.until([&] { return child.sees(row.ready); }, 10.0f, row.ready);
        run([&] { return play.done(); }, 11.0f);
        ASSERT_TRUE(child.sees(row.ready)) << child.failure();
    }
};

// (A coroutine's arguments by value: it runs after the call's temporaries are gone.)
Play taps(Child& child, std::string what, int most, std::function<bool()> done, int& made) {
    for (made = 0; made < most && !done(); ++made) {
        co_await child.tap(what);
        co_await child.wait(0.6f);
    }
}

Play carries(Child& child, Carries what, std::function<bool()> done, int& made) {
    for (made = 0; made < static_cast<int>(what.things.size()) && !done(); ++made) {
        const std::string thing = what.things[static_cast<std::size_t>(made)];
        const std::string to = what.to.empty() ? thing + "a" : what.to;  // (named for GCC 12)
        co_await child.until([&] { return child.sees(thing); }, 2.0f, thing);
        co_await child.carry(thing, to, 30);
        co_await child.wait(0.6f);
    }
}

Play sweeps(Child& child, Sweep s, int most, std::function<bool()> done, int& made) {
    for (made = 0; made < most && !done(); ++made) {
        co_await child.sweep_down(s.tool, s.part, s.along, s.reach, 30);
        co_await child.wait(0.6f);
    }
}

Play covers(Child& child, Cover c, std::function<bool()> done, int& made) {
    const auto grip = child.where(c.tool);
    const auto over = child.where(c.over);
    if (!grip || !over) {
        child.fail("cannot see " + c.tool + " and " + c.over);
        co_await child.ticks(1);
    }
    const Child::Cover area{
        {over->x - c.half, over->y + c.half}, {over->x + c.half, over->y - c.half}, c.row};
    made = 0;
    co_await child.cover(*grip, area, [&] {
        if (!done()) ++made;
        return done();
    });
}

Play stirs(Child& child, Stir s, int most, std::function<bool()> done, int& made) {
    const auto grip = child.where(s.tool);
    const auto over = child.where(s.over);
    if (!grip || !over) {
        child.fail("cannot see " + s.tool + " and " + s.over);
        co_await child.ticks(1);
        co_return;
    }
    child.press(*grip);
    co_await child.ticks(1);
    for (made = 0; made < most && !done(); ++made) {
        child.move({over->x + (made % 2 == 0 ? s.reach : -s.reach), over->y});
        co_await child.ticks(1);
    }
    child.release();
    co_await child.ticks(1);
}

Play press_alone(Child& child, std::string tool) {
    const auto at = child.where(tool);
    if (!at) {
        child.fail("cannot see " + tool);
        co_await child.ticks(1);
    }
    child.press(*at);
    co_await child.wait(Child::kChildStrokeSeconds);
    child.release();
    co_await child.wait(Child::kChildStrokeSeconds);
}

class GestureTable : public ::testing::TestWithParam<StepRow> {};

TEST_P(GestureTable, TheHintedGestureEndsTheStepAtItsCount) {
    const StepRow& row = GetParam();
    const auto* rub = std::get_if<Child::RubShown>(&row.gesture);
    const std::vector<Manner> manners =
        rub ? std::vector<Manner>{kChildsPace, kSlowAndNarrow} : std::vector<Manner>{kChildsPace};
    for (const Manner& manner : manners) {
        SCOPED_TRACE(::testing::Message() << manner.stroke_seconds << " s a stroke, "
                                          << manner.width << " of the hint's width");
        Step step;
        step.reach(row);
        if (::testing::Test::HasFatalFailure()) return;
        auto ended = [&] { return step.reported_step(row.ends); };
        int made = 0;
        const int most = row.strokes + 10;
        if (rub) {
            step.play = press_alone(step.child, rub->tool);
            step.run([&] { return step.play.done(); }, 3.0f);
            EXPECT_FALSE(ended()) << "a press alone ended the step";
            step.play = step.child.rub_as_shown(
                *rub,
                [&] {
                    if (!ended()) ++made;
                    return ended();
                },
                most, manner.stroke_seconds, manner.width);
        } else if (const auto* carried = std::get_if<Carries>(&row.gesture)) {
            step.play = carries(step.child, *carried, ended, made);
        } else if (const auto* sweep = std::get_if<Sweep>(&row.gesture)) {
            step.play = sweeps(step.child, *sweep, most, ended, made);
        } else if (const auto* stir = std::get_if<Stir>(&row.gesture)) {
            step.play = stirs(step.child, *stir, most, ended, made);
        } else if (const auto* cover = std::get_if<Cover>(&row.gesture)) {
            step.play = covers(step.child, *cover, ended, made);
        } else {
            step.play = taps(step.child, std::get<Taps>(row.gesture).what, most, ended, made);
        }
        step.run([&] { return step.play.done(); }, static_cast<float>(most) * 2.5f);
        EXPECT_EQ(step.child.failure(), "");
        EXPECT_TRUE(ended()) << "not ended after " << made;
        EXPECT_EQ(made, row.strokes);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, GestureTable, ::testing::ValuesIn(rows()), [](const auto& info) {
    std::string name = info.param.scene + "_" + info.param.ends;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
}  // namespace nestling
