// The yard, over the laundry room once the clothes are washed: sky, grass, a tree, the line
// between two posts, the basket of clothes to hang, a box of pegs and a bird. Laid out like the
// room, in canvas units under an object scaled to them; the line's places, the clothes and the
// pegs in world units.
#include <string>

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/housework/washing_builders.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/housework/washing_scene.h"

namespace nestling::washing {
namespace {

// Canvas units: where the basket and the bird wait, the peg box, the hints.
constexpr Vec2 kBasketWaits{1118, -150};
constexpr Vec2 kBirdWaits{-1322, 229};
constexpr Vec2 kPegBoxAt{-470, -235};
constexpr Vec2 kHangHintFrom{10, -90};
constexpr Vec2 kHangHintTo{-80, 130};
constexpr Vec2 kPegHintFrom{-470, -200};
constexpr Vec2 kPegHintTo{-420, 180};
// World units: the clothes hang under the line (at y 2.25) every 2.1 units; each peg's place
// is on the line over its cloth; the pegs stand in their box 0.55 apart.
constexpr float kFirstCloth = -5.25f;
constexpr float kClothPitch = 2.1f;
constexpr float kClothY = 1.75f;
constexpr float kPegY = 2.2f;
constexpr float kPegPitch = 0.55f;
constexpr float kPegsY = 0.05f;

constexpr Color kClear{1, 1, 1, 0};

}  // namespace

void add_yard(const Builder& b) {
    Object& yard = b.scene.create("Canvas2");
    const float scale = 1.0f / Canvas::kUnitsPerWorldUnit;
    yard.transform.set_local_scale({scale, scale, 1});
    yard.set_active(false);
    b.washing.Canvas2 = yard.ref();
    Object& view = yard.create_child("YardView");
    view.add<Canvas>().sorting_order = kYardOrder;
    ui::decor(view, "Yard", {0, 0}, {1280, 800}, palette::kWhite, b.art.picture("washing/yard"));

    // The bird's picture faces left: mirrored, it flies right at the scale the controller
    // gives it first, (1, 1, 1).
    Object& bird = yard.create_child("Bird");
    bird.transform.set_local_position({kBirdWaits.x, kBirdWaits.y, 0});
    b.sprite(bird, "BirdPicture", "washing/bird", {0, 0}, kBirdOrder)
        .transform.set_local_scale({-1, 1, 1});
    b.washing.Bird = bird.ref();

    // The line's places: each cloth's picture, and its peg over it, unseen until put there.
    Object& line = b.world_holder(yard, "Line", {0, 0});
    for (std::size_t i = 0; i < kClothes.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const float x = kFirstCloth + kClothPitch * static_cast<float>(i);
        b.world_sprite(line, "s" + n + "a", kClothes[i].washed, {x, kClothY}, kLinePlaceOrder)
            .get<SpriteRenderer>()
            ->color = kClear;
        b.world_sprite(line, "pin" + n + "a", "washing/peg", {x, kPegY}, kPegPlaceOrder)
            .get<SpriteRenderer>()
            ->color = kClear;
    }

    Object& basket =
        b.basket(yard, "Basket3", kBasketWaits, kYardBasketOrder, kYardBasketFrontOrder);
    for (std::size_t i = 0; i < kClothes.size(); ++i)
        b.world_sprite(basket, "s" + std::to_string(i + 1), kClothes[i].washed, in_basket(i),
                       kHangingOrder);
    b.washing.Basket3 = basket.ref();

    Object& box = b.world_holder(yard, "PegBox", kPegBoxAt);
    b.world_sprite(box, "PegBoxPicture", "washing/peg_box", {0, 0}, kYardBasketOrder);
    const float first_peg = -kPegPitch * 2.5f;
    for (int i = 0; i < CloseWashing::kClothes; ++i)
        b.world_sprite(box, "pin" + std::to_string(i + 1), "washing/peg",
                       {first_peg + kPegPitch * static_cast<float>(i), kPegsY}, kPegOrder);

    b.washing.ArrowToDry =
        b.carry_hint(yard, "ArrowToDry", kHangHintFrom, kHangHintTo, kYardHintOrder).ref();
    b.washing.ArrowForPins =
        b.carry_hint(yard, "ArrowForPins", kPegHintFrom, kPegHintTo, kYardHintOrder).ref();
}

}  // namespace nestling::washing
