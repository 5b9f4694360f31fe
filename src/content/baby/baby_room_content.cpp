/*
 * Builds the baby room scene and hands its parts to a BabyRoomDeco, which runs it. The controller
 * comes first, because the Builder carries a reference to it and the add_ functions store
 * references to what they make in its fields. add_room must run before add_tidying, which lays
 * stains and trash on the layer it returns, and the heads-up layer must exist before add_lists
 * fills its canvas. Much of the content starts inactive, transparent or out of view, to be brought
 * in later. Two scales are in use: canvas units on interface layers and under "Room", world units
 * for the toy places and "temp".
 */
#include "content/baby/baby_room_content.h"

#include <string>

#include "content/baby/baby_room_builders.h"
#include "content/characters/baby.h"
#include "content/common/canvas_sprite.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/progress/mini_game_hud.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_room_deco.h"

namespace nestling {
namespace babyroom {
namespace {

// The floor and wall layers wait out of view, at the places their slides start from, with their
// incoming picture placed so that it covers the room's own once the layer has slid in.
constexpr Vec2 kFloorLayerWaits{0.0f, -392.0f};
constexpr Vec2 kFloorLayerIn{0.0f, 71.0f};
constexpr Vec2 kWallLayerWaits{0.0f, 579.0f};
constexpr Vec2 kWallLayerIn{0.0f, 0.0f};

constexpr Vec2 kShelfAt{-30.0f, 100.0f};
constexpr Vec2 kMatAt{-190.0f, -250.0f};
// Takes its x from the crib, so moving kCribAt moves the mobile along with it.
constexpr Vec2 kMobileAt{kCribAt.x, 215.0f};
constexpr Vec2 kCribSize{400.0f, 300.0f};
// Listed in number order: add_room counts up from 2 as it walks this array, so "Crib4" gets
// babyroom/crib4.
constexpr const char* kOtherCribs[] = {"babyroom/crib2", "babyroom/crib3", "babyroom/crib4",
                                       "babyroom/crib5", "babyroom/crib6"};

// The toy places (world units, under an unmoved root: the toy flies to a place's local
// position taken as a world position) and the letter blocks on the shelf.
constexpr Vec2 kToyPlaces[BabyRoomDeco::kToyPlaces] = {
    {-5.3f, -2.4f}, {-3.5f, -2.9f}, {1.5f, -2.85f}, {4.8f, -2.75f}};
constexpr Vec2 kBlockPlaces[3] = {{-1.35f, 1.72f}, {-0.4f, 1.72f}, {0.55f, 1.72f}};
// World units again: x = 30 is far to the right of the toy places, which end at x = 4.8.
constexpr Vec3 kTempWaits{30.0f, 1.0f, 1.0f};

// Plays once per trigger, hence loop = false: a squash for a carpet being laid, not a lasting
// motion.
Clip carpet_clip() { return {.tracks = {squash({1.08f, 0.9f}, 0.5f)}, .loop = false}; }
Clip mobile_clip() { return {.tracks = {wiggle(5.0f, 3.0f)}}; }
Clip baby_happy_clip() { return {.tracks = {bob(0.08f, 1.6f)}}; }

// A slide layer: an empty object with its incoming picture as child 0, transparent until used.
Object& add_slide_layer(Object& parent, const std::string& name, Vec2 waits, Vec2 in_at,
                        Vec2 picture_at, Vec2 size, const Sprite& picture) {
    Object& layer = parent.create_child(name);
    layer.transform.set_rect(size);
    layer.transform.set_local_position({waits.x, waits.y, 0});
    // The picture's offset is taken from the layer's final place, not its waiting one. For the
    // floor, -260 - 71 = -331: with the layer at 71 the picture sits at -260, exactly over Floors,
    // and while the layer waits at -392 it is centred at -723. Changing either constant without
    // the other end of the slide breaks the match.
    const Vec2 local{picture_at.x - in_at.x, picture_at.y - in_at.y};
    ui::decor(layer, name + "Picture", local, size, {1, 1, 1, 0}, picture);
    return layer;
}

void add_sounds(Scene& s) {
    add_sound(s, "trashsound", "sounds/trash_drop");
    add_sound(s, "rubingSound", "sounds/mop_scrub");
    add_sound(s, "WiperSound", "sounds/wiper_squeak");
}

}  // namespace

Object& Builder::sprite(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                        int order) const {
    return canvas_sprite(parent, name, art, path, at, order);
}

Object& add_room(const Builder& b) {
    BabyRoomDeco& room = b.room;
    Object& layer = ui::canvas(b.scene, "RoomLayer", kRoomOrder);

    Object& walls =
        ui::decor(layer, "Walls", kWallAt, kWallSize, palette::kWhite, b.art.picture("wall/1"));
    room.Walls = walls.ref();
    // Same place and size as Walls and the same first picture, but with alpha 0, so it adds
    // nothing to the view until it is used. Floor2 below mirrors this for Floors.
    room.Wall2 = add_slide_layer(layer, "Wall2", kWallLayerWaits, kWallLayerIn, kWallAt, kWallSize,
                                 b.art.picture("wall/1"))
                     .ref();
    Object& floors =
        ui::decor(layer, "Floors", kFloorAt, kFloorSize, palette::kWhite, b.art.picture("floor/1"));
    room.Floors = floors.ref();
    room.Floor2 = add_slide_layer(layer, "Floor2", kFloorLayerWaits, kFloorLayerIn, kFloorAt,
                                  kFloorSize, b.art.picture("floor/1"))
                      .ref();

    ui::decor(layer, "Window", kWindowAt, {300, 240}, palette::kWhite,
              b.art.picture("babyroom/window"));
    // The back picture is the parent and the curtain itself its child, so switching Curtains on or
    // off shows or hides both together.
    Object& curtains = ui::decor(layer, "Curtains", kWindowAt, {340, 280}, palette::kWhite,
                                 b.art.picture("curtain/back1"));
    ui::decor(curtains, "Curtain", {0, 12}, {420, 320}, palette::kWhite,
              b.art.picture("curtain/curtain1"));
    curtains.set_active(false);
    room.Curtains = curtains.ref();
    ui::decor(layer, "Shelf", kShelfAt, {340, 44}, palette::kWhite,
              b.art.picture("babyroom/shelf"));

    Object& mat =
        ui::decor(layer, "Mat", kMatAt, {520, 150}, palette::kWhite, b.art.picture("carpet/1"));
    mat.add<Animator>().add_state("CarpetBabyroom", carpet_clip());
    mat.set_active(false);
    room.Mat = mat.ref();

    // The cribs stand in one place; the room's own, broken at first, is the first of them.
    Object& place = layer.create_child("CribPlace");
    place.transform.set_rect(kCribSize);
    place.transform.set_local_position({kCribAt.x, kCribAt.y, 0});
    Object& own = ui::decor(place, "Crib1", {0, 0}, kCribSize, palette::kWhite,
                            b.art.picture("babyroom/crib_broken"));
    // The first crib is held twice, as RepairedCrib and as Cribs[0]: a change to its picture
    // through one reference shows through the other.
    room.RepairedCrib = own.ref();
    room.Cribs.push_back(own.ref());
    int n = 1;
    // Cribs ends up with six entries, Crib1 at index 0 to Crib6 at index 5, the same numbering
    // from 1 as the crib item list. Only the first starts active, since they all share one spot.
    for (const char* path : kOtherCribs) {
        Object& crib = ui::decor(place, "Crib" + std::to_string(++n), {0, 0}, kCribSize,
                                 palette::kWhite, b.art.picture(path));
        crib.set_active(false);
        room.Cribs.push_back(crib.ref());
    }

    Object& mobile = ui::decor(layer, "Hangings", kMobileAt, {220, 200}, palette::kWhite,
                               b.art.picture("wind_bell/1"));
    auto& sway = mobile.add<Animator>();
    sway.add_state("MobileSway", mobile_clip());
    sway.default_state = "MobileSway";
    sway.set_enabled(false);  // switched on when a mobile is hung
    mobile.set_active(false);
    room.Hangings = mobile.ref();
    return layer;
}

void add_toy_places(const Builder& b) {
    BabyRoomDeco& room = b.room;
    Object& root = b.scene.create("ToyPlaces");
    int n = 0;
    for (Vec2 at : kToyPlaces) {
        Object& place = root.create_child("ToyPlace" + std::to_string(++n));
        place.transform.set_local_position({at.x, at.y, 0});
        // An empty sprite at alpha 0 marks the place without showing anything; to fill it, both
        // the sprite and the colour have to be set.
        place.add<SpriteRenderer>(Sprite{}, kToyOrder).color = {1, 1, 1, 0};
        room.PositionArray.push_back(place.ref());
    }
    n = 0;
    for (Vec2 at : kBlockPlaces) {
        Object& block = root.create_child("BlockPlace" + std::to_string(++n));
        block.transform.set_local_position({at.x, at.y, 0});
        // Blocks are shown at 0.8 of their size; the toy places above keep full scale.
        block.transform.set_local_scale({0.8f, 0.8f, 1});
        block.add<SpriteRenderer>(Sprite{}, kToyOrder).color = {1, 1, 1, 0};
        room.BLocks.push_back(block.ref());
    }
    // Created at the top of the scene, not under ToyPlaces, and no reference to it is kept in the
    // room, so its name matters to whoever looks it up.
    Object& temp = b.scene.create("temp");
    temp.transform.set_local_position(kTempWaits);
    temp.add<SpriteRenderer>(Sprite{}, kFlyingToyOrder);
}

void add_baby(const Builder& b, Object& room) {
    Object& baby = room.create_child("Baby");
    // Canvas units, because the parent is the scaled "Room" object; y = -900 puts the baby well
    // below the view.
    baby.transform.set_local_position({-15, -900, 0});
    add_swaddled_baby(baby, "BabyRig", b.art, {0, 10}, 64.0f, kBabyOrder, "BabySleep");
    // The orders bracket the baby at 8: the shadow at 7 is drawn behind it and the hearts at 9 in
    // front.
    b.sprite(baby, "BabyShadow", "babyroom/shadow", {0, -85}, kBabyOrder - 1);
    Object& hearts = b.sprite(baby, "BabyHearts", "babyroom/hearts", {105, 95}, kBabyOrder + 1);
    hearts.add<Animator>().add_state("Float", baby_happy_clip());
    hearts.set_active(false);
    b.room.Baby = baby.ref();
}

}  // namespace babyroom

void baby_room_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& room = s.create("BabyRoomController").add<BabyRoomDeco>();
    // Assigns only the Feedback base part of the component, leaving the fields that BabyRoomDeco
    // adds untouched.
    static_cast<Feedback&>(room) = add_feedback_pool(s);
    babyroom::add_sounds(s);

    Object& sprites = s.create("Room");
    // Shrinks canvas units to world units, so children of "Room" can use the same coordinates as
    // the interface layers. Only x and y are scaled.
    const float scale = 1.0f / Canvas::kUnitsPerWorldUnit;
    sprites.transform.set_local_scale({scale, scale, 1});
    const babyroom::Builder b{s, art, room};
    Object& layer = babyroom::add_room(b);
    babyroom::add_toy_places(b);
    babyroom::add_tidying(b, layer, sprites);
    babyroom::add_baby(b, sprites);
    babyroom::add_crib_pop(b);

    MiniGameHud hud = add_mini_game_hud(s, room, babyroom::kListsOrder, {.board = false});
    babyroom::add_lists(b, hud.canvas);
}

}  // namespace nestling
