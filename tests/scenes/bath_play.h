#pragma once
// The baby bath played by gestures, step by step, as a child would: the fixture of the bath
// tests. Positions come from the scene's own objects, so the tests follow the content's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/baby/bath_content.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_bath.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling::testing {

struct BathPlay : ::testing::Test {
    Harness h;

    void SetUp() override {
        h.add_scene("BathScene", bath_content);
        h.add_scene("SelectionScene", [](Scene&) {});
        h.open("BathScene");
        h.tick();
    }

    BabyBath& bath() { return *h.obj("BathController").get<BabyBath>(); }
    int soaped() { return GameManager::Instance(h.engine()).Soapcounter; }
    float alpha(const std::string& name) { return h.obj(name).get<SpriteRenderer>()->color.a; }
    float fill(const Ref<Image>& bar) { return bar->fill_amount(); }

    // The world centre of an object's 2D or 3D box.
    Vec2 box_centre(const Object& o) {
        if (auto* b = o.get<BoxCollider2D>()) return o.transform.transform_point(b->offset);
        if (auto* b = o.get<BoxCollider3D>()) return o.transform.transform_point(b->centre.xy());
        return o.transform.position().xy();
    }
    Vec2 box_centre(const std::string& name) { return box_centre(h.obj(name)); }

    // Takes the named tool by the centre of its box and carries that centre through world
    // waypoints, a few pointer motions per leg; lets go unless told to hold on.
    void carry(const std::string& tool, const std::vector<Vec2>& waypoints, bool let_go = true,
               int motions = 3) {
        h.carry_world(box_centre(tool), waypoints, motions, let_go);
    }

    // Where the tool's box must go to lie over the drops overlay's box, and a place beside it,
    // clear of the overlay, on the same line.
    Vec2 over_drops() { return box_centre("Drops"); }
    Vec2 beside_drops() { return box_centre("Drops") + Vec2{4.0f, 0.0f}; }

    // The steps, each from the moment its tool is ready.
    void find_germs(const std::string& area = "rightbtn") {
        h.seconds(1.1f);  // the magnifier slides in
        carry("scanner", {box_centre(area)});
    }
    void kill_germs() {
        for (int k = 1; k <= BabyBath::kGerms; ++k) h.tap("Germ" + std::to_string(k));
    }
    // Rubs the soap over every foam patch, in order, without letting go.
    void soap_all(bool let_go = true) {
        h.seconds(0.6f);  // the soap comes
        std::vector<Vec2> patches;
        for (Object* p : h.engine().find_all_with_tag("Soap"))
            patches.push_back(p->transform.position().xy());
        carry("Soap", patches, let_go, 1);
    }
    // Holds the tool and goes on and off the drops `entries` times.
    void wipe(const std::string& tool, int entries) {
        std::vector<Vec2> path;
        for (int i = 0; i < entries; ++i) {
            path.push_back(over_drops());
            path.push_back(beside_drops());
        }
        carry(tool, path);
    }
    void rinse() {
        h.seconds(1.1f);  // the soap leaves, the shower is armed
        wipe("shower", 6);
    }
    void dry() {
        h.seconds(1.5f);  // the shower is parked, the towel comes
        wipe("towel", 13);
    }
    void bathe() {
        find_germs();
        kill_germs();
        soap_all();
        rinse();
        dry();
        h.seconds(2.7f);  // the towel leaves, the toy grid scrolls down and up
    }
};

}  // namespace nestling::testing
