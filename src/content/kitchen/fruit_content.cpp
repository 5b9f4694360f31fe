// The fruit plate's panel: the board (waiting off the left edge) with the three fruits on it, the
// guide lines, the knife (waiting off the right edge), the plate (off the right edge) with each
// fruit's four places, and the pointers from the knife to the fruit, from the board to the plate
// and from the plate to mom.
//
// A fruit is drawn through the four masks "M1".."M4", one over each of its strips; its slices
// "S1".."S4" are those strips as pictures of their own, clear until they are cut free, when the
// strip's mask goes off and the slice shows in its place (right to left: S1 to S4). The slices
// lie in the fruit's two halves, S1 and S2 in the right one (its children 0 and 1), S4 and S3 in
// the left one; every piece is drawn on its whole fruit's canvas and placed at the point it
// turns about (the fruit's middle; the apple's is lower), so that it shows where it belongs and
// moves apart from there. Each slice's area lies over its strip; on the plate step the slice
// takes its strip's own picture and moves its place there (CookingScene::PlateComeToServe).
//
// Only the apple's pieces answer the knife's strokes themselves: the whole apple ("Object"), its
// right half ("pec") and its left half ("pec2"), each with a trigger area switched on when its
// stroke comes; the berry's and banana's strokes are answered by their masks ("berry",
// "banana").
#include <array>
#include <string>
#include <vector>

#include "content/kitchen/cooking_builders.h"
#include "kit/effects/pointer_bob.h"
#include "kit/effects/rocking.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/fruit_plate.h"
#include "scenes/kitchen/knife_collider.h"

namespace nestling::cooking {
namespace {

// The emoji a fruit is drawn from spans this many of its own units across.
constexpr float kEmojiUnits = 36.0f;

struct Fruit {
    const char* name;
    const char* picture;        // also the prefix of its slices' pictures
    const char* strip_tag;      // what its strips answer the knife's strokes as ("" for none)
    float size;                 // world units, the picture's side
    Vec2 on_board;              // canvas units, the fruit's centre on the board
    std::array<float, 5> cuts;  // the strips' edges in emoji units, left to right (S4 to S1)
};
constexpr std::array<Fruit, 3> kFruits = {{
    {"Apple", "kitchen/apple", "", 2.2f, {2.0f, 47.0f}, {0.0f, 9.5f, 18.0f, 26.4f, 36.0f}},
    {"Berry", "kitchen/berry", "berry", 2.2f, {2.0f, 70.0f}, {0.0f, 9.5f, 18.0f, 26.4f, 36.0f}},
    {"Banana", "kitchen/banana", "banana", 2.6f, {20.0f, 44.0f}, {0.0f, 7.6f, 19.1f, 28.4f, 36.0f}},
}};
// The plate spreads the slices a little apart.
constexpr float kPlateSpread = 1.35f;
// The masks overlap a hair, so that no seam shows between strips.
constexpr float kMaskOverlap = 0.02f;

// The cut points along a guide line (canvas units from its middle), and their size.
constexpr std::array<float, KnifeColl2::kPointsPerLine> kPointsAt = {60.0f, 0.0f, -60.0f};
constexpr Vec2 kPointSize{50.0f, 36.0f};
// The knife's blade, below the finger that holds the knife by its middle.
constexpr Vec2 kBladeAt{0.0f, -60.0f};
constexpr Vec2 kBladeSize{16.0f, 60.0f};
constexpr Vec2 kKnifeSize{64.0f, 224.0f};

struct Strip {
    float centre;  // world units from the fruit's centre
    float width;
};

Strip strip(const Fruit& f, int k) {
    const float left = f.cuts[static_cast<std::size_t>(4 - k)];
    const float right = f.cuts[static_cast<std::size_t>(5 - k)];
    const float per_unit = f.size / kEmojiUnits;
    return {((left + right) / 2.0f - kEmojiUnits / 2.0f) * per_unit, (right - left) * per_unit};
}

std::string slice_picture(const Fruit& f, int k) {
    return std::string(f.picture) + "_slice" + std::to_string(k);
}

std::string piece_picture(const Fruit& f, int k) {
    return std::string(f.picture) + "_piece" + std::to_string(k);
}

// The halves: their names, the slices each holds (the outer one first) and, for the apple, the
// trigger area over it (world units, from the half's place).
struct Half {
    const char* name;
    const char* apple_tag;
    std::array<int, 2> slices;
    Vec2 area_at;
};
constexpr std::array<Half, 2> kHalves = {{
    {"RightHalf", "pec", {1, 2}, {0.46f, 0.4f}},
    {"LeftHalf", "pec2", {4, 3}, {-0.46f, 0.4f}},
}};
// The apple's halves and their slices turn about this point as they fall apart (their pictures
// are drawn about it), low in the apple so that the halves' feet part as they fall; the berry's
// and banana's pieces lie about the fruit's middle.
constexpr Vec2 kApplePivot{0.0f, -0.6f};
constexpr Vec2 kHalfArea{0.9f, 1.7f};
constexpr Vec2 kWholeArea{1.8f, 1.8f};
constexpr Vec2 kWholeAreaAt{0.0f, -0.2f};

// A trigger area on `o` for one of the knife's strokes, off until that stroke comes.
void add_stroke_area(Object& o, const std::string& tag, Vec2 size, Vec2 at) {
    o.tag = tag;
    auto& area = o.add<BoxCollider2D>(size, at);
    area.is_trigger = true;
    area.set_enabled(false);
}

void add_halves(const Builder& b, Object& fruit, const Fruit& f, bool apple) {
    for (std::size_t h = 0; h < kHalves.size(); ++h) {
        const Half& half_of = kHalves[h];
        Object& half =
            apple ? b.sprite(fruit, half_of.name, "kitchen/apple_half" + std::to_string(h + 1),
                             kApplePivot, kFruitOrder, false)
                  : b.holder(fruit, half_of.name, {});
        if (apple) {
            half.get<SpriteRenderer>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
            add_stroke_area(half, half_of.apple_tag, kHalfArea, half_of.area_at);
        }
        const Vec2 pivot = apple ? kApplePivot : Vec2{};
        for (const int k : half_of.slices) {
            Object& slice = b.sprite(half, "S" + std::to_string(k), piece_picture(f, k), {},
                                     kFruitOrder, false);
            slice.get<SpriteRenderer>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
            // Where the finger takes it on the plate step: over its strip, off its place.
            const Vec2 over_strip{strip(f, k).centre - pivot.x, -pivot.y};
            slice.add<BoxCollider2D>(CookingScene::kPlatingBox, over_strip).set_enabled(false);
        }
    }
}

void add_fruit(const Builder& b, Object& board, const Fruit& f, bool apple) {
    Object& fruit = b.sprite(board, f.name, f.picture, f.on_board, kFruitOrder, false);
    fruit.get<SpriteRenderer>()->mask_interaction = MaskInteraction::VisibleInsideMask;
    fruit.transform.set_local_scale({0.0f, 0.0f, 0.0f});
    add_halves(b, fruit, f, apple);
    for (int k = 1; k <= CookingScene::kSlices; ++k) {
        const Strip s = strip(f, k);
        Object& mask = b.holder(fruit, "M" + std::to_string(k), {s.centre, 0.0f});
        mask.transform.set_local_scale({s.width + kMaskOverlap, f.size + kMaskOverlap, 1.0f});
        auto& m = mask.add<SpriteMask>(b.art.picture("kitchen/mask"));
        m.back_order = m.front_order = kFruitOrder;
        if (!apple) add_stroke_area(mask, f.strip_tag, {1.0f, 1.0f}, {});
    }
    if (apple) add_stroke_area(fruit, "Object", kWholeArea, kWholeAreaAt);
    fruit.set_active(false);
    b.kitchen.Fruits.push_back(fruit.ref());
}

void add_guide_lines(const Builder& b, Object& panel, KnifeColl2& blade) {
    for (int l = 1; l <= KnifeColl2::kLines; ++l) {
        Object& line =
            b.sprite(panel, "WhiteLine" + std::to_string(l), "kitchen/cut_line", {}, kFruitOrder);
        for (std::size_t p = 0; p < kPointsAt.size(); ++p) {
            Object& point = b.holder(line, "CutPoint" + std::to_string(l) + std::to_string(p + 1),
                                     {0.0f, kPointsAt[p]});
            point.tag = "Bn";
            point.add<BoxCollider2D>(kPointSize).is_trigger = true;
        }
        line.set_active(false);
        blade.WhiteLine.push_back(line.ref());
    }
}

void add_knife(const Builder& b, Object& panel) {
    Object& knife = b.sprite(panel, "knife", "kitchen/knife",
                             {CookingScene::kKnifeGone.x, CookingScene::kKnifeGone.y},
                             KnifeColl2::kKnifeOrderBase);
    knife.add<BoxCollider2D>(kKnifeSize);
    knife.add<ButtonEffect>();
    knife.add<KnifeCollider>();
    Object& blade = b.holder(knife, "KnifeColl", kBladeAt);
    blade.add<BoxCollider2D>(kBladeSize).is_trigger = true;
    auto& lines = blade.add<KnifeColl2>();
    add_guide_lines(b, panel, lines);
    b.kitchen.Knife = knife.ref();
}

// Each fruit's four places on the plate, hidden until plating; they are what mom eats.
void add_places(const Builder& b, Object& plate) {
    Object& places = b.holder(plate, "Places", {0.0f, 18.0f}, Canvas::kUnitsPerWorldUnit);
    std::array<std::vector<Ref<Object>>*, 3> lists = {&b.kitchen.AppleSlice, &b.kitchen.BerrySlice,
                                                      &b.kitchen.BananaSlice};
    for (std::size_t i = 0; i < kFruits.size(); ++i) {
        const Fruit& f = kFruits[i];
        const float scale = i == 2 ? 0.8f : 0.9f;  // the banana's pieces are long
        for (int k = 1; k <= CookingScene::kSlices; ++k) {
            const Strip s = strip(f, k);
            Object& place = b.sprite(places, "S" + std::to_string(k) + "a", slice_picture(f, k),
                                     {s.centre * kPlateSpread, 0.0f}, kPlaceOrder, false);
            place.transform.set_local_scale({scale, scale, 1.0f});
            place.tag = "Slice";
            place.get<SpriteRenderer>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
            place.set_active(false);
            lists[i]->push_back(place.ref());
        }
    }
    b.kitchen.EatSlice = b.kitchen.AppleSlice;
}

Object& add_pointer(const Builder& b, Object& panel, const std::string& name,
                    const std::string& picture, Vec2 at) {
    Object& p = b.sprite(panel, name, picture, at, kArrowOrder);
    p.add<LeftArrowEffect>();
    p.set_active(false);
    return p;
}

}  // namespace

void add_fruit_panel(const Builder& b) {
    CookingScene& k = b.kitchen;
    Object& panel = b.holder(b.room, "FruitScene", {0.0f, 0.0f});
    k.FruitScene = panel.ref();

    Object& board = b.sprite(panel, "CuttingBoard", "kitchen/board",
                             {CookingScene::kBoardGone.x, CookingScene::kBoardGone.y}, kBoardOrder);
    k.CuttingBoard = board.ref();
    for (std::size_t i = 0; i < kFruits.size(); ++i)
        add_fruit(b, board, kFruits[i], i == CookingScene::kApple);
    add_knife(b, panel);

    Object& plate = b.sprite(panel, "Plate", "kitchen/plate",
                             {CookingScene::kPlateGone.x, CookingScene::kPlateGone.y}, kPlateOrder);
    k.Plate = plate.ref();
    add_places(b, plate);

    // Placed over the piece the knife's next stroke cuts, as the knife comes for it.
    Object& to_fruit = b.hand(panel, "ArrowToFruit", "ui/point_down", {}, {0.0f, -1.0f}, false);
    to_fruit.set_active(false);
    k.ArrowToFruit = to_fruit.ref();
    k.ArrowToPlate = add_pointer(b, panel, "ArrowToPlate", "emoji/point_right", {235, 40}).ref();
    k.ArrowToEatFruit =
        add_pointer(b, panel, "ArrowToEatFruit", "ui/point_left", {-250, 110}).ref();
    panel.set_active(false);
}

}  // namespace nestling::cooking
