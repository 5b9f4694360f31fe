// The baby in its high chair: the chair's back, the unicorn baby with the three smears on its
// face and the drinking target at its mouth (children of the baby, so they move with it), and
// the tray in front of it.
#include <array>

#include "content/baby/feeding_builders.h"
#include "content/characters/unicorn_baby.h"
#include "platform/core/object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_feeding.h"

namespace nestling::feeding {
namespace {

// The smears on the face (baby-local canvas units): the left cheek, round the mouth, the right
// cheek, kSmearGap apart. Their boxes are narrow (see kWipeContact), so that each stroke of a
// wipe across the face goes into each of them once.
struct SmearPlace {
    Vec2 at;
    Vec2 size;
};
constexpr std::array<SmearPlace, BabyFeeding::kSmears> kSmearPlaces = {{
    {{-kSmearGap, 36.0f}, {80.0f, 67.0f}},
    {{0.0f, 2.0f}, {99.0f, 67.0f}},
    {{kSmearGap, 38.0f}, {80.0f, 67.0f}},
}};
constexpr Vec2 kSmearBox{2.0f * kWipeContact, 70.0f};
constexpr Vec2 kMouthBox{110.0f, 90.0f};

}  // namespace

UnicornBaby add_baby(const Builder& b) {
    BabyFeeding& f = b.feeding;
    b.decor(b.layer, "HighChair", "feeding/chair_back", {0, -70}, {480, 660});
    const UnicornBaby baby = add_unicorn_baby(b.layer, "UnicornBaby", b.art, kBabyAt, kBabyHeight);
    f.UnicornBaby = baby.baby.ref();

    const char* names[] = {"Dirt1", "Dirt2", "Dirt3"};
    for (std::size_t i = 0; i < BabyFeeding::kSmears; ++i) {
        const SmearPlace& p = kSmearPlaces[i];
        Object& smear = b.decor(baby.baby, names[i], "bag/00LC", p.at, p.size);
        smear.tag = "Dirt";
        smear.get<Image>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
        smear.add<BoxCollider2D>(kSmearBox).is_trigger = true;
        smear.set_active(false);
        f.Dirt.push_back(smear.ref());
    }

    const Vec2 mouth = kMouth - kBabyAt;
    Object& drink = b.holder(baby.baby, "FeederDrink", mouth);
    drink.tag = "Toy";
    drink.add<BoxCollider2D>(kMouthBox).is_trigger = true;
    drink.set_active(false);
    f.FeederDrink = drink.ref();

    b.decor(b.layer, "Tray", "feeding/chair_tray", {0, -200}, {580, 120});
    return baby;
}

}  // namespace nestling::feeding
