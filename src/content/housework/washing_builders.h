#pragma once
// The pieces of the washing scene's content, built by washing_content() in this order: the
// laundry room (the machine and the baskets, under one world object laid out in canvas units,
// as the controller moves them), then the yard over it, then the heads-up layer.
//
// The clothes and the pegs are dragged by their local position, which follows the finger only
// under a parent of world scale 1: each basket, the drum's clothes and the peg box are scaled
// back up to world units (kWorld), and everything under them is laid out in world units.
#include <array>
#include <string>

#include "platform/core/math.h"

namespace nestling {

class Assets;
class CloseWashing;
class Object;
class Scene;

namespace washing {

// Draw orders of the laundry room, back to front. The drum's places take 7 to 12 as they are
// filled; the shut door lies over them and the foam.
inline constexpr int kMachineOrder = 1;
inline constexpr int kDrumOrder = 2;
inline constexpr int kEmptyPlaceOrder = 3;
inline constexpr int kPanelOrder = 4;
inline constexpr int kPowderOrder = 5;
inline constexpr int kBottleOrder = 6;
inline constexpr int kWashedBasketOrder = 5;  // its clothes: 8 (suitcol), its front 9
inline constexpr int kFoamOrder = 13;
inline constexpr int kShineOrder = 14;
inline constexpr int kDoorOrder = 15;
inline constexpr int kBasketOrder = 16;
inline constexpr int kClothOrder = 17;
inline constexpr int kBasketFrontOrder = 18;
inline constexpr int kHintOrder = 20;
// The yard lies over the whole room.
inline constexpr int kYardOrder = 30;
inline constexpr int kBirdOrder = 31;
inline constexpr int kYardBasketOrder = 32;
inline constexpr int kHangingOrder = 33;
inline constexpr int kYardBasketFrontOrder = 34;
inline constexpr int kLinePlaceOrder = 35;
inline constexpr int kPegOrder = 36;
inline constexpr int kPegPlaceOrder = 37;
inline constexpr int kYardHintOrder = 45;
inline constexpr int kHudOrder = 50;

// A world object under the canvas-unit room, scaled back to world units.
inline constexpr float kWorld = 80.0f;

// The six clothes: what each is called in the baskets, and its picture dirty and washed (the
// washed ones are the resources "Suit/1" .. "Suit/6").
struct Cloth {
    const char* dirty;
    const char* washed;
};
inline constexpr std::array<Cloth, 6> kClothes = {{
    {"washing/dirty_shirt", "Suit/1"},
    {"washing/dirty_trousers", "Suit/2"},
    {"washing/dirty_dress", "Suit/3"},
    {"washing/dirty_socks", "Suit/4"},
    {"washing/dirty_shorts", "Suit/5"},
    {"washing/dirty_blouse", "Suit/6"},
}};

// Where the clothes lie on a basket, in its units (world units): two rows of three, each
// centre clear of the others' colliders so a finger on one takes that one.
Vec2 in_basket(std::size_t index);

struct Builder {
    Scene& scene;
    Assets& art;
    CloseWashing& washing;

    // A sprite of the canvas-unit room (or the yard) at `at`, canvas units.
    Object& sprite(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                   int order) const;
    // A sprite in world units, under a parent of world scale 1.
    Object& world_sprite(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                         int order) const;
    // A holder of world scale 1 under the canvas-unit `parent`, at `at` (canvas units).
    Object& world_holder(Object& parent, const std::string& name, Vec2 at) const;
    // A basket at `at` (canvas units), scaled to world units: its inside at `order`, its front
    // over what it holds at `front_order`.
    Object& basket(Object& parent, const std::string& name, Vec2 at, int order,
                   int front_order) const;
    // A hand that points down at `at`, bobbing; hidden at first.
    Object& pointer(Object& parent, const std::string& name, Vec2 at, int order) const;
    // A hand that shows a carry: from `from` to `to` again and again; hidden at first.
    Object& carry_hint(Object& parent, const std::string& name, Vec2 from, Vec2 to,
                       int order) const;
};

// The machine with its drawers, door, drum, foam, On and the drum's six places, and the
// detergent bottle with its target.
void add_machine(const Builder& b, Object& room);
// The basket of dirty clothes and the basket for the washed ones, with their hints.
void add_baskets(const Builder& b, Object& room);
// The yard, hidden until the clothes are washed: the line, the basket of clothes to hang, the
// pegs and the bird.
void add_yard(const Builder& b);

}  // namespace washing
}  // namespace nestling
