#pragma once
// The pieces of the baby room's content, built by baby_room_content() in this order: the room's
// layers (interface images in canvas units, the screen's centre at 0, 0), the tidying (trash,
// bin, tools, stains and the crib pop-up), then the category grid and its item lists.
#include <string>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace nestling {

class Assets;
class BabyRoomDeco;
class Object;
class Scene;

namespace babyroom {

// Draw orders, back to front.
inline constexpr int kRoomOrder = 0;   // the room's interface layer
inline constexpr int kToyOrder = 5;    // toys and letter blocks in the room
inline constexpr int kTrashOrder = 6;  // each trash piece's own layer
inline constexpr int kBinOrder = 7;
inline constexpr int kBabyOrder = 8;
inline constexpr int kToolOrder = 15;       // the mop and the wiper
inline constexpr int kArrowOrder = 20;      // the pointers at the stains
inline constexpr int kFlyingToyOrder = 30;  // "temp", on its way to a toy place
inline constexpr int kListsOrder = 50;      // the grid, the lists and the heads-up layer
inline constexpr int kCribPopOrder = 60;    // the crib repair over everything

struct Builder {
    Scene& scene;
    Assets& art;
    BabyRoomDeco& room;

    // A sprite child of `parent` at `at` (canvas units, see content/common/canvas_sprite.h) with
    // the draw order `order`.
    Object& sprite(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                   int order) const;
};

// Where the room's pieces stand (canvas units).
inline constexpr Vec2 kWallAt{0.0f, 140.0f};
inline constexpr Vec2 kWallSize{1280.0f, 520.0f};
inline constexpr Vec2 kFloorAt{0.0f, -260.0f};
inline constexpr Vec2 kFloorSize{1280.0f, 280.0f};
inline constexpr Vec2 kWindowAt{-320.0f, 175.0f};
inline constexpr Vec2 kCribAt{225.0f, -25.0f};

// The wall and floor with their sliding layers, the window, the curtains, the shelf, the carpet,
// the cribs and the mobile. Returns the room's interface layer, on which the tidying lays its
// stains.
Object& add_room(const Builder& b);
// The toy places, the letter-block places and "temp", under an unmoved, unscaled root.
void add_toy_places(const Builder& b);
// The bin, the five trash pieces, the mop, the wiper, the stains with their pointers.
void add_tidying(const Builder& b, Object& layer, Object& room);
// The crib pop-up with its three loose sticks and their slots.
void add_crib_pop(const Builder& b);
// The baby, waiting below the screen.
void add_baby(const Builder& b, Object& room);
// The category grid, the item lists with their locks, the pointers, Share and the panels.
void add_lists(const Builder& b, Object& hud);

}  // namespace babyroom
}  // namespace nestling
