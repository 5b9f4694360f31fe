/*
 * Builds the mother picture and stacks her clothes, hair, bags and accessories on it as child
 * layers, each placed by a box in her drawing's units. Layers made with no picture wait for the
 * caller to supply one through the returned references. A single looping clip breathes and blinks,
 * finding the eyelids by their child name.
 */
#include "content/characters/dressing_mother.h"

#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

constexpr MotherBox kWhole{0, 0, 260, 500};
// Every box here but the bag's is centred on x = 130, her midline, so its layer gets a horizontal
// offset of 0. The bag's centre (205, 317) becomes (75, -67) at scale 1.
constexpr MotherBox kShoulders{44, 168, 172, 94};
constexpr MotherBox kHairBox{50, 18, 160, 220};
constexpr MotherBox kEyes{69.5f, 92, 121, 44};
constexpr MotherBox kCrownBox{90, 10, 80, 50};
constexpr MotherBox kBagBox{170, 282, 70, 70};
constexpr MotherBox kLids{96, 96, 68, 36};

}  // namespace

DressingMother add_dressing_mother(Object& parent, const std::string& name, Assets& art, Vec2 at,
                                   float scale, const std::string& bag_pictures, int bags) {
    Object& mom = ui::decor(parent, name, at, kWhole.size(scale), kWhite,
                            art.picture("characters/mom_dressing"));
    auto layer = [&](const std::string& layer_name, MotherBox box, const std::string& picture,
                     bool shown) -> Object& {
        Object& o = ui::decor(mom, layer_name, box.centre(scale), box.size(scale), kWhite,
                              picture.empty() ? Sprite{} : art.picture(picture));
        o.set_active(shown);
        return o;
    };
    Object& old_shirt = layer("OldShirt", kMotherClothes, "momdressing/shirt", true);
    Object& dress = layer("Dress", kMotherClothes, "", false);
    Object& shrug = layer("Shrug", kShoulders, "", false);
    std::vector<Object*> bag_layers;
    // Picture numbers and layer names both start at 1, but the vector starts at 0: "Bag1" is
    // bags[0]. With `bags` at 0 the vector stays empty.
    for (int v = 1; v <= bags; ++v)
        bag_layers.push_back(
            &layer("Bag" + std::to_string(v), kBagBox, bag_pictures + std::to_string(v), false));
    Object& old_hair = layer("OldHair", kHairBox, "momdressing/hair_old", true);
    Object& hair = layer("Hair", kHairBox, "", false);
    Object& glasses = layer("Glasses", kEyes, "", false);
    Object& crown = layer("Crown", kCrownBox, "", false);
    layer("MomBlink", kLids, "momdressing/blink", false);

    auto& a = mom.add<Animator>();
    const Track blinking{TrackChannel::Visible,
                         {{0.0f, {0.0f, 0.0f}}, {2.8f, {1.0f, 0.0f}}, {2.96f, {0.0f, 0.0f}}},
                         KeyEase::Step,
                         "MomBlink",
                         {}};
    a.add_state("MomDressIdle", Clip{.tracks = {blinking, squash({1.01f, 0.99f}, 2.96f)}});
    // The order must follow the fields of DressingMother: most are Object references, so two
    // swapped ones would still compile.
    return {mom, old_shirt, dress, shrug, std::move(bag_layers), old_hair, hair, glasses, crown};
}

}  // namespace nestling
