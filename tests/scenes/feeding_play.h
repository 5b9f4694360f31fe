#pragma once
// Baby feeding played by gestures, step by step, as a child would: the fixture of the feeding
// tests. Positions come from the scene's own objects, so the tests follow the content's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/baby/feeding_content.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_feeding.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling::testing {

struct FeedingPlay : ::testing::Test {
    Harness h;

    void SetUp() override {
        h.add_scene("BabyFeeding", feeding_content);
        h.add_scene("SelectionScene", [](Scene&) {});
        h.open("BabyFeeding");
        h.tick();
    }

    BabyFeeding& feeding() { return *BabyFeeding::instance.get(); }
    TissueColl& tissue() { return *h.obj("TissuePaper").get<TissueColl>(); }
    bool fed() { return GameManager::Instance(h.engine()).feedcounter; }
    float alpha(const std::string& name) { return h.obj(name).get<Image>()->color.a; }
    float fill(const std::string& name) { return h.obj(name).get<Image>()->fill_amount(); }
    Vec3 at(const std::string& name) { return h.obj(name).transform.local_position(); }
    std::string picture(const std::string& name) { return h.obj(name).get<Image>()->sprite.path; }
    // Smear i (0..2), shown or not.
    Image& smear_image(int i) { return *feeding().Dirt[static_cast<std::size_t>(i)]->get<Image>(); }
    float smear(int i) { return smear_image(i).color.a; }
    bool held_off(const std::string& name) { return !h.obj(name).get<Button>()->interactable; }

    // The screen point of the centre of an object's 2D box.
    Vec2 box(const std::string& name) {
        Object& o = h.obj(name);
        const auto* b = o.get<BoxCollider2D>();
        return h.screen_of_world(b ? o.transform.transform_point(b->offset)
                                   : o.transform.position().xy());
    }

    // Takes `item` by its middle and carries it through screen points, a few pointer motions a
    // leg; lets go unless told to hold on.
    void carry(const std::string& item, const std::vector<Vec2>& points, bool let_go = true,
               int motions = 4) {
        Vec2 from = h.screen_of(item);
        h.press(from);
        for (Vec2 to : points) {
            for (int i = 1; i <= motions; ++i)
                h.move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(motions)));
            from = to;
        }
        if (let_go) h.release();
    }

    // Takes `item` by its middle towards `to`, a pointer motion a tick, until it is taken (its
    // collider goes off as it pours or drinks); holds on. The tick that took it has run, so the
    // times of what it started count from one tick ago.
    void carry_until_taken(const std::string& item, Vec2 to, int motions = 8) {
        const Vec2 from = h.screen_of(item);
        h.press(from);
        for (int i = 1; i <= motions; ++i) {
            h.move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(motions)));
            if (!h.obj(item).get<Collider>()->enabled()) return;
        }
        ADD_FAILURE() << item << " was not taken";
    }

    // The tissue has come and can be taken.
    void tissue_ready() { h.seconds(0.5f); }
    // Pours everything of the cereal and stirs; the bowl then moves before the baby.
    void make_cereal();
    // Takes the cap off, pours the powder and the water in and lets the bottle shake.
    void make_milk();

    // Snack t (1..5) from the grid to the mouth, bitten `bites` times.
    void eat(int t, int bites = BabyFeeding::kBites) {
        static const char* buttons[] = {"CupcakeBtn", "DonutBtn", "IceLollyBtn", "IceCreamBtn",
                                        "WatermelonBtn"};
        static const char* snacks[] = {"Cupcake", "Donut", "IceLolly", "IceCream", "Watermelon"};
        h.tap(buttons[t - 1]);
        h.seconds(0.7f);  // it flies to the mouth
        for (int k = 0; k < bites; ++k) h.tap(snacks[t - 1]);
    }

    // The points either side of the face that a wipe goes between: past both cheeks.
    Vec2 left_of_face() { return h.screen_of("Dirt2") + Vec2{-170.0f, 20.0f}; }
    Vec2 right_of_face() { return h.screen_of("Dirt2") + Vec2{170.0f, 20.0f}; }

    // Holds the tissue and wipes across the face `strokes` times (each stroke goes one way and
    // wipes every smear once); lets go unless told to hold on.
    void wipe(int strokes, bool let_go = true) {
        std::vector<Vec2> path{left_of_face()};
        for (int i = 0; i < strokes; ++i)
            path.push_back(i % 2 == 0 ? right_of_face() : left_of_face());
        carry("TissuePaper", path, let_go);
    }
};

inline void FeedingPlay::make_cereal() {
    h.tap("CerealBtn");
    h.seconds(0.7f);
    carry("FlourPack", {h.screen_of("bowl")});
    h.seconds(4.0f);  // poured and parked; the jug can be taken
    carry("waterJug", {h.screen_of("bowl")});
    h.seconds(4.2f);  // poured; the spoon has come
    const Vec2 spoon = h.screen_of("Spoon");
    h.press(spoon);
    h.seconds(2.5f);  // held, it stirs to the end
    h.release();
    h.seconds(0.7f);  // out, and the bowl before the baby
}

inline void FeedingPlay::make_milk() {
    h.tap("MilkBtn");
    h.seconds(0.7f);
    h.tap("FeederCap");
    h.seconds(0.5f);
    carry("MilkPowder", {h.screen_of("Feeder")});
    h.seconds(4.0f);
    carry("WaterFeeder", {h.screen_of("Feeder")});
    h.seconds(4.3f);  // poured, capped
    h.seconds(2.1f);  // shaken, and before the baby
}

}  // namespace nestling::testing
