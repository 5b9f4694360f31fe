// The kitchen, played by gestures: the dish grid and its routing across reloads, the fruit plate
// cut (along the guide lines, or stroke by stroke), plated and eaten, and the ways out.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <algorithm>

#include "app/scene_table.h"
#include "platform/core/scene.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "progress/scenetools_extra.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/fruit_plate.h"
#include "scenes/kitchen/knife_collider.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

constexpr int kApple = 0, kBerry = 1, kBanana = 2;
using Way = CookingScene::CuttingWay;

struct Kitchen : ::testing::Test {
    // A new harness for each seed tried (see open_with_fruit).
    std::unique_ptr<testing::Harness> h;

    // The plate is cut `way` (the way owed to the next plate).
    void open(std::uint64_t seed = 1, Way way = Way::GuideLines) {
        h.reset();
        h = std::make_unique<testing::Harness>(seed);
        register_game_scenes(h->engine().scenes());
        gm().CuttingWayOwed = static_cast<int>(way);
        h->open("CookingScene");
        h->tick();
    }
    void SetUp() override { open(); }

    CookingScene& kitchen() { return *h->obj("Cooking").get<CookingScene>(); }
    GameManager& gm() { return GameManager::Instance(h->engine()); }
    bool shown(const std::string& name) { return h->find(name) != nullptr; }
    Vec3 at(const std::string& name) { return h->obj(name).transform.local_position(); }
    int order(const std::string& name) { return h->obj(name).get<SpriteRenderer>()->sorting_order; }
    std::string mom_state() { return h->obj("Mom").get<Animator>()->current_state(); }
    Vec2 world(const std::string& name) { return h->obj(name).transform.position().xy(); }

    // From the grid to the knife in place beside the fruit.
    void to_knife() {
        h->seconds(1.8f);
        h->tap("Dish1");
        h->seconds(3.0f);
    }
    // Takes the knife and sweeps its blade down guide line `l`, from above it to below it.
    void cut_line(int l) {
        const Vec2 line = world("WhiteLine" + std::to_string(l));
        const Vec2 edge = world("KnifeColl") - world("knife");
        h->press(h->screen_of("knife"));
        for (int i = 0; i <= 20; ++i) {
            const float y = line.y + 1.4f - 2.8f * static_cast<float>(i) / 20.0f;
            h->move(h->screen_of_world({line.x - edge.x, y - edge.y}));
        }
        h->release();
        h->tick();
    }
    void cut_all() {
        for (int l = 1; l <= 3; ++l) cut_line(l);
        h->seconds(1.0f);  // the knife leaves, the plate comes
    }
    // Drags the slice (or whatever the finger picks up there) onto `to`.
    void carry(const std::string& item, Vec2 to) {
        h->carry_world(world(item), {to}, 20);
        h->tick(2);
    }
    void plate_all() {
        for (int turn = 0; turn < 8; ++turn)
            for (int k = 1; k <= 4; ++k)
                if (h->find("S" + std::to_string(k))) {
                    carry("S" + std::to_string(k), world("S" + std::to_string(k) + "a"));
                    break;
                }
        h->seconds(1.2f);  // the board goes, the plate comes to mom
    }
    void feed(int slices) {
        for (int fed = 0; fed < slices; ++fed)
            for (int k = 1; k <= 4; ++k) {
                Object* s = h->find("S" + std::to_string(k) + "a");
                if (!s || s->parent() == &h->obj("EatingColl")) continue;
                carry(s->name, world("EatingColl"));
                break;
            }
    }
    // The knife-stroke way: carries the knife onto the piece its pointer shows, and lets the
    // stroke land (the pieces part, the knife comes back).
    void stroke() {
        h->carry_world(world("knife"), {world("ArrowToFruit")}, 20);
        h->seconds(2.0f);
    }
    int logged(const std::string& line) {
        const auto& lines = h->log_lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Opens the kitchen again until the fruit drawn is `fruit`.
    void open_with_fruit(int fruit, Way way = Way::GuideLines) {
        for (std::uint64_t seed = 1; seed < 40; ++seed) {
            open(seed, way);
            to_knife();
            if (kitchen().Fruitno == fruit) return;
        }
        FAIL() << "no seed draws fruit " << fruit;
    }
};

TEST_F(Kitchen, FromTheHubTheGridScrollsToItsEndAndBackBeforeItsPointerShows) {
    EXPECT_EQ(h->ads().count("ShowInterstitial"), 1);
    EXPECT_TRUE(h->logged("cooking tap0"));
    EXPECT_TRUE(shown("Grid"));
    EXPECT_FALSE(shown("FruitScene"));
    auto ticks_until = [&](Vec3 where) {
        int n = 0;
        while (at("Content") != where && n < 120) {
            EXPECT_FALSE(shown("ArrowToTap"));
            h->tick();
            ++n;
        }
        return n;
    };
    EXPECT_LE(ticks_until(CookingScene::kScrolledToEnd), 49);  // 0.8 s, from the start's tick
    EXPECT_EQ(ticks_until(CookingScene::kScrolledBack), 48);   // 0.8 s
    EXPECT_TRUE(shown("ArrowToTap"));
    h->seconds(0.1f);
    EXPECT_EQ(h->ads().count("ShowBanner"), 1);  // 1.5 s after the start
}

TEST_F(Kitchen, ACodeWithoutAStageLeavesTheGridAsItIs) {
    h->seconds(1.8f);
    kitchen().SelectionOfFood(2);  // no dish 2: hiding the grid would leave nothing to do
    EXPECT_TRUE(shown("Grid"));
    EXPECT_EQ(gm().LastFeed, 0);
    h->tap("Dish1");  // the grid still answers
    EXPECT_FALSE(shown("Grid"));
    EXPECT_EQ(gm().LastFeed, CookingScene::kFruitPlate);
}

TEST_F(Kitchen, MomSaysALineEverySevenSeconds) {
    h->seconds(1.05f);
    const int first = h->audio().play_count("voice/mom_hungry") +
                      h->audio().play_count("voice/mom_what_cook") +
                      h->audio().play_count("voice/mom_yummy");
    h->seconds(7.0f);
    const int second = h->audio().play_count("voice/mom_hungry") +
                       h->audio().play_count("voice/mom_what_cook") +
                       h->audio().play_count("voice/mom_yummy");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(Kitchen, TheKnifeCutsTheThreeLinesOneAfterTheOtherThenLeavesForThePlate) {
    to_knife();
    EXPECT_TRUE(kitchen().check);
    EXPECT_TRUE(shown("WhiteLine1"));
    EXPECT_FALSE(shown("WhiteLine2"));
    for (int l = 1; l <= 3; ++l) {
        cut_line(l);
        EXPECT_EQ(gm().Slice, l);
        EXPECT_EQ(gm().Cutting2counter, 0);
        if (l < 3) {
            EXPECT_FALSE(shown("WhiteLine" + std::to_string(l)));
            EXPECT_TRUE(shown("WhiteLine" + std::to_string(l + 1)));
        }
    }
    EXPECT_FALSE(kitchen().check);
    EXPECT_EQ(h->obj("knife").get<BoxCollider2D>(), nullptr);
    h->seconds(1.0f);
    EXPECT_EQ(at("knife"), CookingScene::kKnifeGone);
    EXPECT_EQ(at("Plate"), CookingScene::kPlateBesideBoard);
    EXPECT_TRUE(shown("ArrowToPlate"));
    EXPECT_EQ(h->obj("S4").transform.local_rotation(), 44.0f);
    // Each slice is taken from where it shows: its strip's middle, under its mask.
    EXPECT_NEAR(world("S1").x, world("M1").x, 1e-4f);
    EXPECT_NEAR(world("S1").y, world("M1").y, 1e-4f);
}

TEST_F(Kitchen, EachCutPointSetsTheKnifeToItsLinesOrder) {
    to_knife();
    for (int l = 1; l <= 3; ++l) {
        const Vec2 point = world("CutPoint" + std::to_string(l) + "1");
        const Vec2 edge = world("KnifeColl") - world("knife");
        h->press(h->screen_of("knife"));
        h->move(h->screen_of_world(point - edge));
        h->tick();
        EXPECT_EQ(order("knife"), 4 + l) << "line " << l;  // 5, 6, 7
        h->release();
        h->tick();
        cut_line(l);  // the rest of the line
    }
}

TEST_F(Kitchen, TheLastLineFreesTheMasksOfItsFruitTheBerryKeepsItsFourth) {
    struct Case {
        int fruit;
        bool fourth_mask_on;
        int cut_sounds;
    };
    for (const Case c : {Case{kApple, false, 3}, Case{kBerry, true, 3}, Case{kBanana, false, 2}}) {
        SCOPED_TRACE(c.fruit);
        open_with_fruit(c.fruit);
        if (HasFatalFailure()) return;
        cut_all();
        for (int k = 1; k <= 3; ++k)
            EXPECT_FALSE(h->obj("M" + std::to_string(k)).get<SpriteMask>()->enabled());
        EXPECT_EQ(h->obj("M4").get<SpriteMask>()->enabled(), c.fourth_mask_on);
        EXPECT_EQ(h->audio().play_count("sounds/kitchen_cut"), c.cut_sounds);
        EXPECT_EQ(h->audio().play_count("sounds/kitchen_knife"), 1);
        EXPECT_EQ(h->obj("S4").get<SpriteRenderer>()->color.a, 1.0f);
    }
}

// --- The knife-stroke way ----------------------------------------------------------------------

TEST_F(Kitchen, TheWaysOfCuttingComeInPairsEachPairDrawnInARandomOrder) {
    std::set<Way> first_ways;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        h.reset();
        h = std::make_unique<testing::Harness>(seed);
        register_game_scenes(h->engine().scenes());
        h->open("CookingScene");
        h->tick();
        to_knife();
        const Way first = kitchen().cutting_way;
        first_ways.insert(first);
        // The second plate of the visit (a reload) is cut the other way.
        gm().CookingNo = CookingScene::kFruitPlate;
        gm().LastFeed = CookingScene::kFruitPlate;
        h->engine().scenes().load("CookingScene");
        h->tick(2);
        h->seconds(3.0f);
        EXPECT_NE(kitchen().cutting_way, first) << "seed " << seed;
    }
    EXPECT_EQ(first_ways.size(), 2u);  // either way can come first
}

TEST_F(Kitchen, OnlyTheWayDrawnAnswersTheKnife) {
    // Along the guide lines the fruit's pieces stay quiet: the knife carried over the whole
    // fruit cuts nothing, and only the lines' points count.
    for (const int fruit : {kApple, kBerry, kBanana}) {
        SCOPED_TRACE(fruit);
        open_with_fruit(fruit, Way::GuideLines);
        if (HasFatalFailure()) return;
        const std::string name = h->obj("Cooking").get<CookingScene>()->Fruits[fruit]->name;
        h->carry_world(world("knife"), {world(name)}, 20);
        h->tick(2);
        EXPECT_EQ(gm().Cuttingcounter, 0);
        EXPECT_FALSE(h->logged_starting("Object cut") || h->logged("berry cut") ||
                     h->logged("banana cut"));
        EXPECT_FALSE(shown("ArrowToFruit"));
    }
    // By strokes the guide lines stay hidden, their points off, and one stroke answers once
    // however long the knife stays over the fruit.
    open_with_fruit(kBanana, Way::KnifeStrokes);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(kitchen().check);
    for (int l = 1; l <= 3; ++l) EXPECT_FALSE(shown("WhiteLine" + std::to_string(l)));
    for (const Ref<Object>& line : KnifeColl2::instnce->WhiteLine)
        for (const auto& point : line->children())
            EXPECT_FALSE(point->get<BoxCollider2D>()->enabled());
    h->carry_world(world("knife"), {world("ArrowToFruit"), world("Banana")}, 20, false);
    h->seconds(0.5f);
    h->release();
    h->tick(2);
    EXPECT_EQ(gm().Cuttingcounter, 1);
    EXPECT_EQ(gm().Cutting2counter, 0);
    EXPECT_EQ(logged("banana cut"), 1);
}

TEST_F(Kitchen, EachStrokeAnswersByThePiecesTag) {
    // The apple: whole ("Object"), right half ("pec"), left half ("pec2").
    open_with_fruit(kApple, Way::KnifeStrokes);
    if (HasFatalFailure()) return;
    Object& apple = h->obj("Apple");
    Object& right = h->obj("RightHalf");
    Object& left = h->obj("LeftHalf");
    EXPECT_EQ(apple.tag, "Object");
    EXPECT_EQ(right.tag, "pec");
    EXPECT_EQ(left.tag, "pec2");
    EXPECT_FALSE(right.get<BoxCollider2D>()->enabled());  // one piece answers at a time
    h->carry_world(world("knife"), {world("ArrowToFruit")}, 20);
    EXPECT_TRUE(h->logged("Object cut"));
    EXPECT_EQ(order("knife"), KnifeCollider::kWholeAppleOrder);
    EXPECT_EQ(h->obj("knife").get<CookingDrag>(), nullptr);  // the stroke took it from the finger
    h->seconds(0.45f);                                       // the chop down, then the halves part
    EXPECT_EQ(apple.get<SpriteRenderer>()->color.a, 0.0f);
    EXPECT_EQ(right.get<SpriteRenderer>()->color.a, 1.0f);
    h->seconds(0.6f);
    EXPECT_EQ(right.transform.local_position(), KnifeCollider::kRightHalfTo);
    EXPECT_EQ(left.transform.local_position(), KnifeCollider::kLeftHalfTo);
    EXPECT_NEAR(right.transform.local_rotation(), -KnifeCollider::kHalfTurnDegrees, 0.01f);
    EXPECT_EQ(h->obj("knife").get<KnifeCollider>()->count, 1);
    EXPECT_EQ(at("knife"), CookingScene::kKnifeReady);
    EXPECT_TRUE(right.get<BoxCollider2D>()->enabled());
    EXPECT_FALSE(left.get<BoxCollider2D>()->enabled());
    EXPECT_NE(h->obj("knife").get<CookingDrag>(), nullptr);

    stroke();
    EXPECT_TRUE(h->logged("pec cut"));
    EXPECT_EQ(right.get<SpriteRenderer>()->color.a, 0.0f);
    EXPECT_EQ(h->obj("S1").transform.local_position(), KnifeCollider::kRightQuartersTo[0]);
    EXPECT_EQ(h->obj("S2").transform.local_position(), KnifeCollider::kRightQuartersTo[1]);
    EXPECT_EQ(h->obj("knife").get<KnifeCollider>()->count, 2);
    EXPECT_TRUE(left.get<BoxCollider2D>()->enabled());

    h->carry_world(world("knife"), {world("ArrowToFruit")}, 20);
    h->seconds(0.5f);
    EXPECT_TRUE(h->logged("pec2 cut"));
    EXPECT_EQ(order("knife"), KnifeCollider::kPieceOrder);
    EXPECT_EQ(h->obj("S4").transform.local_position(), KnifeCollider::kLeftQuartersTo[0]);
    EXPECT_EQ(h->obj("S3").transform.local_position(), KnifeCollider::kLeftQuartersTo[1]);
    h->seconds(1.2f);
    EXPECT_EQ(at("knife"), CookingScene::kKnifeGone);

    // The berry and the banana: each stroke frees the next strip's slice into a row.
    struct Case {
        int fruit;
        const char* tag;
        int strokes;
    };
    for (const Case c : {Case{kBerry, "berry", 3}, Case{kBanana, "banana", 4}}) {
        SCOPED_TRACE(c.tag);
        open_with_fruit(c.fruit, Way::KnifeStrokes);
        if (HasFatalFailure()) return;
        for (int n = 1; n <= c.strokes; ++n) {
            Object& mask = h->obj("M" + std::to_string(n));
            EXPECT_EQ(mask.tag, c.tag);
            EXPECT_TRUE(mask.get<BoxCollider2D>()->enabled()) << "stroke " << n;
            if (n < c.strokes) {
                EXPECT_FALSE(h->obj("M" + std::to_string(n + 1)).get<BoxCollider2D>()->enabled());
            }
            stroke();
            EXPECT_EQ(gm().Cuttingcounter, n);
            EXPECT_FALSE(mask.get<SpriteMask>()->enabled());
            Object& slice = h->obj("S" + std::to_string(n));
            EXPECT_EQ(slice.get<SpriteRenderer>()->color.a, 1.0f);
            EXPECT_EQ(order("S" + std::to_string(n)), n + KnifeCollider::kSliceOrderBase);
            if (n < c.strokes) {  // (the last stops where the plate step finds it)
                const Vec3 in_row{KnifeCollider::kRowFirstX - KnifeCollider::kRowStep * n,
                                  KnifeCollider::kRowY, 1.0f};
                EXPECT_NEAR(slice.transform.local_position().x, in_row.x, 1e-4f);
                EXPECT_NEAR(slice.transform.local_position().y, in_row.y, 1e-4f);
                EXPECT_EQ(kitchen().fruitcounter, n + 1);
            }
        }
        EXPECT_EQ(logged(std::string(c.tag) + " cut"), c.strokes);
        EXPECT_EQ(logged("DoneBerry"), 1);
    }
    // The banana's knife chops down at each of its first three strips.
    EXPECT_EQ(h->audio().play_count("sounds/kitchen_cut"), 4);
}

TEST_F(Kitchen, EveryFruitsStrokesEndOnThePlateWithItsFourSlicesToCarry) {
    struct Case {
        int fruit;
        int strokes;
    };
    for (const Case c : {Case{kApple, 3}, Case{kBerry, 3}, Case{kBanana, 4}}) {
        SCOPED_TRACE(c.fruit);
        open_with_fruit(c.fruit, Way::KnifeStrokes);
        if (HasFatalFailure()) return;
        for (int s = 0; s < c.strokes; ++s) stroke();
        h->seconds(1.0f);
        EXPECT_EQ(at("Plate"), CookingScene::kPlateBesideBoard);
        EXPECT_TRUE(shown("ArrowToPlate"));
        EXPECT_FALSE(shown("ArrowToFruit"));
        for (int k = 1; k <= 4; ++k) {
            Object& slice = h->obj("S" + std::to_string(k));
            EXPECT_EQ(slice.get<SpriteRenderer>()->color.a, 1.0f) << "S" << k;
            EXPECT_NE(slice.get<FruitDrag>(), nullptr) << "S" << k;
        }
        plate_all();
        EXPECT_EQ(gm().AppleSlice, 4);
        EXPECT_TRUE(shown("ArrowToEatFruit"));
    }
}

TEST_F(Kitchen, ASliceIsPlacedTheMomentItComesWithinTheWindowAndOtherwiseGoesHome) {
    to_knife();
    cut_all();
    // The leftmost slice, which no neighbour's area covers, taken by the middle of its strip.
    const Vec3 home = h->obj("S4").transform.position();
    const Rect area = h->obj("S4").get<BoxCollider2D>()->world_shape().bounds();
    const Vec2 grip{area.x + area.w / 2.0f, area.y + area.h / 2.0f};
    const Vec2 held = grip - home.xy();  // the finger's offset from the slice's place
    const Vec2 place = world("S4a");
    // Released just beyond the window beside its place: home again, nothing placed.
    h->carry_world(grip, {{place.x - 1.5f + held.x, place.y + held.y}}, 20);
    h->tick(2);
    EXPECT_EQ(h->obj("S4").transform.position(), home);
    EXPECT_EQ(gm().AppleSlice, 0);
    // Passing over its place while still held: placed at once, before any release.
    h->carry_world(grip, {place + held, {place.x + 3.0f, place.y + 2.0f}}, 20, false);
    EXPECT_EQ(gm().AppleSlice, 1);
    EXPECT_EQ(h->find("S4"), nullptr);
    EXPECT_EQ(h->obj("S4a").get<SpriteRenderer>()->color.a, 1.0f);
    EXPECT_TRUE(shown("ArrowToPlate"));
    h->release();
}

TEST_F(Kitchen, TheFourthSliceServesThePlateToMomWhoEatsFourAndTheGridComesBack) {
    to_knife();
    cut_all();
    plate_all();
    EXPECT_EQ(gm().AppleSlice, 4);
    EXPECT_FALSE(shown("ArrowToPlate"));
    EXPECT_EQ(at("CuttingBoard"), CookingScene::kBoardAside);
    EXPECT_EQ(at("Plate"), CookingScene::kPlateBeforeMom);
    EXPECT_TRUE(shown("ArrowToEatFruit"));

    for (int slice = 1; slice <= 3; ++slice) {
        feed(1);
        EXPECT_EQ(mom_state(), "MomEating");
        EXPECT_TRUE(shown("ArrowToEatFruit")) << "after slice " << slice;
        h->seconds(2.05f);
        EXPECT_EQ(mom_state(), "MomyMenuIdle") << "2 s after slice " << slice;
    }
    EXPECT_FALSE(shown("Next"));
    feed(1);
    EXPECT_EQ(h->obj("EatingColl").get<EatingColl>()->count, 4);
    EXPECT_TRUE(shown("Next"));
    EXPECT_TRUE(shown("Grid"));
    EXPECT_EQ(gm().CookingNo, CookingScene::kFruitPlate);
    h->seconds(2.0f);
    EXPECT_EQ(at("Plate"), CookingScene::kPlateGone);
    EXPECT_FALSE(shown("ArrowToTap"));  // the grid's pointer is not shown again
}

TEST_F(Kitchen, ADishChosenAfterAFinishedOneReloadsStraightIntoItsStage) {
    to_knife();
    cut_all();
    plate_all();
    feed(4);
    h->seconds(2.0f);
    const int interstitials = h->ads().count("ShowInterstitial");
    h->tap("Dish1");
    h->tick(2);
    EXPECT_EQ(h->ads().count("ShowInterstitial"), interstitials + 1);  // the new start's
    EXPECT_FALSE(shown("Grid"));
    EXPECT_EQ(kitchen().NextCount, 0);
    h->seconds(1.1f);
    EXPECT_TRUE(shown("FruitScene"));
    EXPECT_EQ(gm().Slice, 0);
    EXPECT_EQ(gm().AppleSlice, 0);
}

TEST_F(Kitchen, NextOpensTheBoardThenGoesToTheHubAndLeavingClearsTheDish) {
    gm().LastFeed = CookingScene::kFruitPlate;
    kitchen().NextTrue();  // as a stage reports its dish done
    EXPECT_EQ(gm().CookingNo, CookingScene::kFruitPlate);
    h->tap("Next");
    EXPECT_EQ(gm().LastFeed, 0);
    EXPECT_EQ(gm().CookingNo, 0);
    EXPECT_TRUE(h->obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    EXPECT_EQ(h->ads().count("ShowInterstitial"), 2);  // the start's and the board's
    h->tap("Next");
    h->tick();
    EXPECT_EQ(h->scene_name(), "SelectionScene");
}

TEST_F(Kitchen, HomeLeavesFromAStageAndClearsTheDish) {
    to_knife();
    h->tap("Home");
    h->tick();
    EXPECT_EQ(h->scene_name(), "SelectionScene");
    EXPECT_EQ(gm().LastFeed, 0);
    EXPECT_EQ(gm().CookingNo, 0);
}

TEST_F(Kitchen, LeftThroughTheBoardWithADishChosenTheNextVisitOpensTheGrid) {
    // A dish picked after the first Next, then the board's coins lead to the hub by themselves.
    gm().LastFeed = CookingScene::kFruitPlate;
    gm().CookingNo = CookingScene::kFruitPlate;
    h->engine().scenes().load("SelectionScene");
    h->tick(2);
    EXPECT_EQ(gm().LastFeed, 0);
    EXPECT_EQ(gm().CookingNo, 0);
    h->engine().scenes().load("CookingScene");
    h->tick(2);
    EXPECT_TRUE(shown("Grid"));
    EXPECT_FALSE(shown("FruitScene"));
}

// Mom's mouth takes slices only, and only as "EatingColl".
TEST(EatingCollTarget, AnswersSlicesOnItsOwnNameAlone) {
    struct Case {
        const char* mouth;
        const char* tag;
        int eaten;
    };
    for (const Case c : {Case{"EatingColl", "Slice", 1}, Case{"EatingColl", "Toy", 0},
                         Case{"Mouth", "Slice", 0}}) {
        SCOPED_TRACE(std::string(c.mouth) + " " + c.tag);
        testing::Harness h;
        h.add_scene("Table", [c](Scene& s) {
            Object& mouth = s.create(c.mouth);
            mouth.add<BoxCollider2D>(Vec2{1, 1}).is_trigger = true;
            mouth.add<EatingColl>();
            Object& item = s.create("S1a");
            item.tag = c.tag;
            item.transform.set_local_position({3, 0, 0});
            item.add<BoxCollider2D>(Vec2{1, 1});
        });
        h.open("Table");
        h.tick();
        h.obj("S1a").transform.set_local_position({0, 0, 0});
        h.tick(2);
        EXPECT_EQ(h.obj(c.mouth).get<EatingColl>()->count, c.eaten);
        EXPECT_EQ(h.obj("S1a").get<BoxCollider2D>()->enabled(), c.eaten == 0);
    }
}

}  // namespace
}  // namespace nestling
