#pragma once
// The fixture of the kitchen's dish tests: the kitchen opened as a second dish opens it,
// straight into that dish's stage, and the carry that a stage's target takes on the way.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/kitchen/cooking_scene.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling::testing {

struct KitchenDish : ::testing::Test {
    Harness h;

    // After the fruit plate, so that choosing `dish` reloaded the kitchen into its stage.
    void open_on(int dish) {
        register_game_scenes(h.engine().scenes());
        gm().LastFeed = dish;
        gm().CookingNo = CookingScene::kFruitPlate;
        h.open("CookingScene");
        h.tick();
    }

    GameManager& gm() { return GameManager::Instance(h.engine()); }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    Vec3 at(const std::string& name) { return h.obj(name).transform.local_position(); }
    int order(const std::string& name) { return h.obj(name).get<SpriteRenderer>()->sorting_order; }
    Vec2 world(const std::string& name) { return h.obj(name).transform.position().xy(); }

    // Carries `item` towards `to` and lets go on the tick a target takes it (its collider off).
    void carry_until_taken(const std::string& item, const std::string& to) {
        const Vec2 from = world(item), goal = world(to);
        auto held = [&] {
            const Collider* c = h.obj(item).get<Collider>();
            return c && c->enabled();
        };
        h.press(h.screen_of_world(from));
        for (int i = 1; i <= 40 && held(); ++i)
            h.move(h.screen_of_world(from + (goal - from) * (static_cast<float>(i) / 40.0f)));
        h.release();
    }
    // Carries `item` all the way onto `to`, lets go, and lets the release land.
    void carry(const std::string& item, const std::string& to) {
        h.carry_world(world(item), {world(to)}, 20);
        h.tick(2);
    }
};

}  // namespace nestling::testing
