// The baby room played by gestures: the trash one piece at a time, the stains' six rubs in float,
// the steps that end while a tool is still held, the crib's sticks, the decorating and Next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/baby/baby_room_content.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_room_deco.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct BabyRoom : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        h.add_scene("BabyRoomDecoration", baby_room_content);
        h.add_scene("SelectionScene", [](Scene&) {});
        h.open("BabyRoomDecoration");
        h.tick();
    }

    BabyRoomDeco& room() { return *h.obj("BabyRoomController").get<BabyRoomDeco>(); }
    float alpha(const std::string& name) {
        Object& o = h.obj(name);
        if (auto* s = o.get<SpriteRenderer>()) return s->color.a;
        return o.get<Image>()->color.a;
    }
    std::string picture(const std::string& name) {
        Object& o = h.obj(name);
        if (auto* s = o.get<SpriteRenderer>()) return s->sprite.path;
        return o.get<Image>()->sprite.path;
    }
    Vec2 at(const std::string& name) { return h.obj(name).transform.position().xy(); }

    // Carries a trash piece (or a stick) by its centre to `to` and lets go.
    void carry(const std::string& item, Vec2 to) { h.carry_world(at(item), {to}, 6); }

    void tidy_trash() {
        h.seconds(0.4f);  // the bin comes
        for (const char* t : {"t1", "t2", "t3", "t4", "t5"}) {
            carry(t, at("bin"));
            h.tick();  // the next piece's drag starts
        }
    }
    // Holds `tool` and brings its head onto `stain` and off again `rubs` times, a stroke each,
    // up and down across the row of stains so that only this one is touched.
    void rub(const std::string& tool, const std::string& head, const std::string& stain, int rubs,
             bool let_go = true) {
        const Vec2 grip = at(tool);
        const Vec2 onto = grip + (at(stain) - at(head));
        const Vec2 beside = onto + Vec2{0.0f, 1.6f};
        std::vector<Vec2> strokes{beside};
        for (int i = 0; i < rubs; ++i) {
            strokes.push_back(onto);
            strokes.push_back(beside);
        }
        h.carry_world(grip, strokes, 3, let_go);
    }
    void mop_floor() {
        h.seconds(1.9f);  // the bin leaves, the mop comes
        for (const char* d : {"d1", "d2", "d3"}) rub("dirt_cleaner", "ClenerCollider", d, 6);
    }
    void wipe_window() {
        h.seconds(1.6f);  // the mop leaves, the wiper comes
        for (const char* s : {"Smudge1", "Smudge2"}) rub("wiper", "wipercol", s, 6);
    }
    void mend_crib() {
        h.seconds(1.1f);  // the wiper leaves, the pop-up opens
        for (const char* s : {"Stick1", "Stick2", "Stick3"}) {
            h.tick();
            carry(s, at(std::string(s) + "a"));
        }
    }
};

TEST_F(BabyRoom, TrashGoesIntoTheBinOnePieceAtATimeThenTheBinMakesWayForTheMop) {
    EXPECT_EQ(h.ads().calls(),
              (std::vector<RecordedCall>{{"HideBanner", ""},
                                         {"ShowInterstitial", "BabyRoomDecoration"}}));
    h.seconds(0.4f);
    EXPECT_EQ(h.obj("bin").transform.local_position(), (Vec3{461, -131, 0}));
    EXPECT_NE(h.find("TrashAnim"), nullptr);

    // t2 waits its turn: pressing it does nothing.
    const Vec2 t2_home = at("t2");
    carry("t2", at("bin"));
    EXPECT_EQ(at("t2"), t2_home);
    EXPECT_EQ(h.obj("bin").get<Bincoll>()->counter, 0);

    carry("t1", at("bin"));
    EXPECT_EQ(h.obj("t1").parent(), &h.obj("bin"));
    EXPECT_EQ(h.obj("t1").get<Collider>(), nullptr);
    h.tick();
    EXPECT_TRUE(h.obj("t2").get<TrashDrag>()->enabled());
    EXPECT_NE(h.find("t2Hint"), nullptr);
    h.seconds(0.8f);
    EXPECT_EQ(h.obj("t1").transform.local_scale(), (Vec3{0, 0, 0}));

    // A piece let go away from the bin goes back where it lay, and counts nothing.
    h.carry_world(t2_home, {t2_home + Vec2{1.0f, 1.0f}}, 4);
    EXPECT_EQ(at("t2"), t2_home);
    EXPECT_EQ(h.obj("bin").get<Bincoll>()->counter, 1);

    for (const char* t : {"t2", "t3", "t4", "t5"}) {
        carry(t, at("bin"));
        h.tick();
    }
    EXPECT_TRUE(h.logged("basket out"));
    EXPECT_EQ(h.obj("bin").get<Bincoll>()->counter, 0);
    h.seconds(1.5f);
    EXPECT_EQ(h.obj("bin").transform.local_position(), (Vec3{2224, -131, 0}));
    h.seconds(0.35f);
    EXPECT_EQ(h.obj("dirt_cleaner").transform.local_position(), (Vec3{373, 146, 0}));
    h.tick();
    EXPECT_NE(h.obj("dirt_cleaner").get<BabyRoomDrag>(), nullptr);
    EXPECT_NE(h.find("dirt_cleanerHint"), nullptr);
    EXPECT_EQ(alpha("Arrow1"), 1.0f);
}

TEST_F(BabyRoom, AStainTakesSixRubsAndTheFloorIsDoneInTheUpdateAfterItsLastEvenWhileHeld) {
    tidy_trash();
    h.seconds(1.9f);
    rub("dirt_cleaner", "ClenerCollider", "d1", 5);
    EXPECT_GT(alpha("d1"), 0.0f);  // 1 - 5 x 0.2 in float leaves a trace
    EXPECT_LT(alpha("d1"), 1e-6f);
    rub("dirt_cleaner", "ClenerCollider", "d1", 1);
    EXPECT_LT(alpha("d1"), 0.0f);
    EXPECT_EQ(alpha("Arrow1"), 1.0f);  // its pointer goes at the next touch of a clean stain
    rub("dirt_cleaner", "ClenerCollider", "d1", 1);
    EXPECT_EQ(alpha("Arrow1"), 0.0f);
    EXPECT_FALSE(h.obj("d1").get<Collider>()->enabled());

    rub("dirt_cleaner", "ClenerCollider", "d2", 6);
    rub("dirt_cleaner", "ClenerCollider", "d3", 6, /*let_go=*/false);
    EXPECT_TRUE(room().check);
    EXPECT_EQ(h.obj("dirt_cleaner").get<BabyRoomDrag>(), nullptr);
    EXPECT_EQ(h.obj("dirt_cleaner").get<Collider>(), nullptr);
    EXPECT_FALSE(h.obj("ClenerCollider").get<Collider>()->enabled());
    EXPECT_EQ(alpha("Arrow3"), 0.0f);
    h.release();
    h.seconds(1.1f);
    EXPECT_EQ(h.obj("dirt_cleaner").transform.local_position(), (Vec3{3643, -16, 0}));
    h.seconds(0.4f);
    EXPECT_EQ(h.obj("wiper").transform.local_position(), (Vec3{396, 119, 0}));
}

TEST_F(BabyRoom, TheWindowStepEndsWithItsSecondStainAndOpensTheCribRepair) {
    tidy_trash();
    mop_floor();
    h.seconds(1.6f);
    rub("wiper", "wipercol", "Smudge1", 6);
    EXPECT_LT(alpha("Smudge1"), 0.0f);
    EXPECT_FALSE(room().check2);
    rub("wiper", "wipercol", "Smudge2", 6, /*let_go=*/false);
    EXPECT_TRUE(room().check2);
    EXPECT_EQ(h.obj("wiper").get<BabyRoomDrag>(), nullptr);
    EXPECT_EQ(alpha("Arrow4"), 0.0f);
    EXPECT_EQ(h.find("PopUpCrib"), nullptr);
    h.release();
    h.seconds(1.1f);
    EXPECT_NE(h.find("PopUpCrib"), nullptr);
    EXPECT_TRUE(h.obj("Stick1").get<StickDrag>()->enabled());
    EXPECT_FALSE(h.obj("Stick2").get<StickDrag>()->enabled());
}

TEST_F(BabyRoom, AStickLetGoAwayFromItsGapGoesHomeAndTheThirdMendsTheCrib) {
    tidy_trash();
    mop_floor();
    wipe_window();
    h.seconds(1.1f);
    h.tick();
    const Vec2 home = at("Stick1");
    const Vec2 gap = at("Stick1a");
    // Held, the gap shows grey; 1.4 units off on one axis (and a little more, for the pointer's
    // rounding to the screen) is not in.
    h.press(h.screen_of_world(home));
    h.move(h.screen_of_world(gap + Vec2{1.45f, 0.0f}));
    EXPECT_EQ(h.obj("Stick1a").get<Image>()->color,
              (Color{111 / 255.0f, 102 / 255.0f, 102 / 255.0f, 1.0f}));
    h.release();
    EXPECT_NEAR(at("Stick1").x, home.x, 1e-4f);
    EXPECT_NEAR(at("Stick1").y, home.y, 1e-4f);
    EXPECT_EQ(alpha("Stick1a"), 0.0f);

    carry("Stick1", gap);
    EXPECT_EQ(h.find("Stick1"), nullptr);
    EXPECT_EQ(h.obj("Stick1a").get<Image>()->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(GameManager::Instance(h.engine()).Stcikno, 1);
    h.tick();
    for (const char* s : {"Stick2", "Stick3"}) {
        carry(s, at(std::string(s) + "a"));
        h.tick();
    }
    EXPECT_TRUE(h.logged("DoneCrib"));
    EXPECT_EQ(h.find("PopUpCrib"), nullptr);
    EXPECT_EQ(picture("Crib1"), "bag/front");
    EXPECT_NE(h.find("GRid"), nullptr);
    EXPECT_EQ(h.find("ArrowMain"), nullptr);
    h.seconds(1.7f);  // the grid scrolls to its end and back
    EXPECT_EQ(h.obj("GridCon").transform.local_position(), (Vec3{1.85f, -384, 0}));
    EXPECT_NE(h.find("ArrowMain"), nullptr);
}

struct Decorating : BabyRoom {
    void SetUp() override {
        BabyRoom::SetUp();
        tidy_trash();
        mop_floor();
        wipe_window();
        mend_crib();
        h.seconds(1.7f);
    }
};

TEST_F(Decorating, NextShowsWithTheFirstCategoryAndItsPressesBringTheBabyThenLeave) {
    EXPECT_EQ(h.find("Next"), nullptr);
    h.tap("FloorCategory");
    EXPECT_NE(h.find("Next"), nullptr);
    EXPECT_NE(h.find("FloorList"), nullptr);
    EXPECT_EQ(h.find("ArrowMain"), nullptr);
    EXPECT_TRUE(h.obj("FloorCategoryShine").get<Image>()->enabled());
    h.seconds(1.0f);
    EXPECT_NE(h.find("ArrowSub"), nullptr);
    h.tap("WallCategory");
    EXPECT_EQ(h.find("FloorList"), nullptr);
    EXPECT_FALSE(h.obj("FloorCategoryShine").get<Image>()->enabled());

    h.ads().clear();
    h.tap("Next");
    h.seconds(0.7f);
    EXPECT_EQ(h.obj("Baby").transform.local_position(), (Vec3{-15, -252, 0}));
    EXPECT_NE(h.find("BabyHearts"), nullptr);
    EXPECT_EQ(h.ads().calls(),
              (std::vector<RecordedCall>{{"ShowInterstitial", "BabyRoomDecoration"}}));
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(Decorating, TheThirdPressOfNextDoesNothing) {
    h.tap("FloorCategory");
    room().NextBtn();
    room().NextBtn();
    room().NextBtn();  // in the same tick as the second: the hub's load stands
    EXPECT_EQ(room().NextCount, 3);
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(Decorating, AFloorSlidesInOnItsLayerAndAWallLikewise) {
    h.tap("FloorCategory");
    h.tap("FloorItem3");
    EXPECT_EQ(picture("Floor2Picture"), "floor/3");
    EXPECT_EQ(picture("Floors"), "floor/1");
    h.seconds(0.4f);
    EXPECT_EQ(picture("Floors"), "floor/3");
    EXPECT_EQ(alpha("Floor2Picture"), 0.0f);
    h.seconds(0.15f);
    EXPECT_EQ(h.obj("Floor2").transform.local_position(), (Vec3{0, -392, 0}));

    h.tap("WallCategory");
    h.tap("WallItem2");
    h.seconds(0.55f);
    EXPECT_EQ(picture("Walls"), "wall/2");
    EXPECT_EQ(h.obj("Wall2").transform.local_position(), (Vec3{0, 579, 0}));
}

TEST_F(Decorating, TheFifthToyGoesToTheFirstPlaceAgain) {
    h.tap("ToyCategory");
    for (int toy : {1, 2, 3, 6, 2}) {
        room().ToysClick(toy);
        h.seconds(1.05f);
    }
    // Toys 1, 2, 3 then 6 filled places 1 to 4; the fifth, toy 2, replaced toy 1 at place 1.
    EXPECT_EQ(picture("ToyPlace1"), "toysDeco/2");
    EXPECT_EQ(picture("ToyPlace4"), "toysDeco/6");
    EXPECT_EQ(room().PCounter, 1);
    EXPECT_EQ(at("ToyPlace1"), (Vec2{room().Pos1.x, room().Pos1.y}));
    EXPECT_EQ(h.obj("temp").transform.local_position(), (Vec3{30, 1, 1}));
}

TEST_F(Decorating, ACribDropsInWithABounceAndTheOthersHide) {
    h.obj("GridCon").transform.set_local_position({1.85f, 374.3504f, 0});  // scrolled to its end
    h.tap("CribCategory");
    h.tap("CribItem2");
    EXPECT_EQ(h.find("Crib1"), nullptr);
    EXPECT_NE(h.find("Crib2"), nullptr);
    h.seconds(0.5f);  // down to 39 below its place, and just turning back
    EXPECT_LT(h.obj("Crib2").transform.local_position().y, -38.0f);
    h.seconds(0.55f);
    EXPECT_EQ(h.obj("Crib2").transform.local_position(), (Vec3{0, 0, 0}));
}

TEST_F(Decorating, ALockedItemIsBoughtWithCoinsAndStaysBought) {
    h.tap("FloorCategory");
    h.obj("FloorItems").transform.set_local_position({0, 200, 0});  // scrolled to its end
    h.tap("Lock_BabyRoom_Floor5");
    EXPECT_NE(h.find("NotEnoughPanel"), nullptr);
    EXPECT_EQ(picture("Floor2Picture"), "floor/1");
    h.tap("NotEnoughClose");
    h.store().set_int("TotalCoins", 15);
    h.tap("Lock_BabyRoom_Floor5");
    EXPECT_EQ(h.store().get_int("TotalCoins", 0), 0);
    EXPECT_EQ(h.store().get_int("Lock_BabyRoom_Floor5", 0), 1);
    h.tap("FloorItem5");
    EXPECT_EQ(picture("Floor2Picture"), "floor/5");
}

}  // namespace
}  // namespace nestling
