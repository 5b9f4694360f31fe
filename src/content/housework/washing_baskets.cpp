// The laundry baskets: the one with the six dirty clothes, which comes to the machine when the
// detergent is in and goes once the drum is loaded, and the empty one that comes for the washed
// clothes. Both wait off the right edge of the screen.
#include <string>

#include "content/housework/washing_builders.h"
#include "platform/core/object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/housework/washing_scene.h"
#include "scenes/housework/washing_targets.h"

namespace nestling::washing {
namespace {

// Room positions (canvas units): where each basket waits, and from where to where its hint
// shows the carry (the drum's middle is in washing_machine.cpp: the machine at (-150, -40),
// the drum 30 below).
constexpr Vec2 kBasketWaits{1118, -135};
constexpr Vec2 kWashedBasketWaits{1540, -223};
constexpr Vec2 kDrum{-150, -70};
constexpr Vec2 kLoadHintFrom{363, -80};
constexpr Vec2 kUnloadHintTo{363, -160};
// What the washed clothes drop onto: the basket's mouth, in its units (world units).
constexpr Vec2 kMouth{2.4f, 1.6f};
constexpr Vec2 kMouthAt{0.0f, 0.2f};

}  // namespace

void add_baskets(const Builder& b, Object& room) {
    Object& dirty = b.basket(room, "Basket", kBasketWaits, kBasketOrder, kBasketFrontOrder);
    b.washing.Basket = dirty.ref();
    for (std::size_t i = 0; i < kClothes.size(); ++i) {
        Object& cloth = b.world_sprite(dirty, "suit" + std::to_string(i + 1), kClothes[i].dirty,
                                       in_basket(i), kClothOrder);
        cloth.add<BoxCollider2D>();  // the cloth's picture
        b.washing.suit.push_back(cloth.ref());
    }
    b.washing.BucketArrow1 =
        b.carry_hint(room, "BucketArrow1", kLoadHintFrom, kDrum, kHintOrder).ref();

    Object& washed = b.basket(room, "Basket2", kWashedBasketWaits, kWashedBasketOrder,
                              suitcol::kInBasketOrder + 1);
    b.washing.Basket2 = washed.ref();
    Object& mouth = washed.create_child("SuitCol");
    mouth.transform.set_local_position({kMouthAt.x, kMouthAt.y, 0});
    mouth.add<BoxCollider2D>(kMouth).is_trigger = true;
    mouth.add<suitcol>().Basket2 = washed.ref();
    b.washing.BucketArrow2 =
        b.carry_hint(room, "BucketArrow2", kDrum, kUnloadHintTo, kHintOrder).ref();
}

}  // namespace nestling::washing
