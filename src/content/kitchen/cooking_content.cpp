#include "content/kitchen/cooking_content.h"

#include <array>
#include <string>

#include "content/characters/mother.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/kitchen/cooking_builders.h"
#include "content/progress/mini_game_hud.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"

namespace nestling {
namespace cooking {

Object& add_effect(Object& parent, const std::string& name, Vec2 at, ParticleSettings s, int order,
                   std::vector<Sprite> pictures) {
    Object& o = parent.create_child(name);
    o.transform.set_local_position({at.x, at.y, 0});
    o.add<ParticleSystem>(std::move(s), std::move(pictures)).sorting_order = order;
    return o;
}

Sprite Builder::picture(const std::string& path) const {
    Sprite s = art.picture(path);
    s.pixels_per_unit = kPixelsPerCanvasUnit;
    return s;
}

Object& Builder::sprite(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                        int order, bool canvas_units) const {
    Object& o = parent.create_child(name);
    o.transform.set_local_position({at.x, at.y, 0});
    o.add<SpriteRenderer>(canvas_units ? picture(path) : art.picture(path), order);
    return o;
}

Object& Builder::holder(Object& parent, const std::string& name, Vec2 at, float scale) const {
    Object& o = parent.create_child(name);
    o.transform.set_local_position({at.x, at.y, 0});
    o.transform.set_local_scale({scale, scale, 1});
    return o;
}

Object& Builder::hand(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                      Vec2 points, bool world_units) const {
    Object& h = sprite(parent, name, path, at, kArrowOrder, !world_units);
    const float reach = world_units ? 0.2f : 0.2f * Canvas::kUnitsPerWorldUnit;
    const Vec2 there{points.x * reach, points.y * reach};
    Track there_and_back{TrackChannel::Offset, {{0.0f, {}}, {0.5f, there}, {1.0f, {}}}};
    h.add<Animator>().add_state("Bob", Clip{.tracks = {there_and_back}});
    return h;
}

Object& Builder::button(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                        Vec2 size, float parent_units, int order) const {
    Object& layer = holder(parent, name + "Layer", at, 1.0f / parent_units);
    layer.transform.set_rect(size);
    layer.add<Canvas>().sorting_order = order;
    Object& b = ui::image(layer, name, {0, 0}, size, palette::kWhite, art.picture(path));
    b.add<Button>();
    return b;
}

namespace {

// Mom's size at the table, and where her shoes rest (hidden by the table).
constexpr float kMomScale = 1.15f;
// The seated picture's mouth above the point between her shoes, in world units at scale 1.
constexpr float kMouthAboveFeet = 2.8f;
// Her face, as big as a child's finger needs to bring food to it (canvas units).
constexpr Vec2 kMouthArea{110.0f, 100.0f};
// The mouth's frame, in which a drink is held to her lips: mirrored, as she faces right, and
// scaled so that a glass held there (a few units beside the mouth) touches her lips with its
// straw.
constexpr float kMouthFrame = 32.0f;

}  // namespace

Object& add_mom_at_table(const Builder& b) {
    const float per_world = Canvas::kUnitsPerWorldUnit;
    const Vec2 mouth_world{kMouth.x / per_world, kMouth.y / per_world};
    const Vec2 feet{mouth_world.x, mouth_world.y - kMouthAboveFeet * kMomScale};
    Object& mom = add_seated_mother(b.scene, "Mom", feet, kMomScale, kMomOrder);
    mom.get<Animator>()->play("MomyMenuIdle");
    // The soup's spoon is held up to her by the chair's place: there the spoon's bowl is at her
    // mouth (its place is the chair's plus EatingColl::kSpoonByChair, in the soup's panel).
    const Vec2 by = EatingColl::kSpoonByChair;
    b.holder(b.room, "chair",
             {kMouth.x - by.x - kSoupPanelAt.x - kSoupSpoonBowl.x,
              kMouth.y - by.y - kSoupPanelAt.y - kSoupSpoonBowl.y});
    b.sprite(b.room, "Table", "kitchen/table", {0, -215}, kTableOrder);

    Object& mouth = b.room.create_child("EatingColl");
    mouth.transform.set_local_position({kMouth.x, kMouth.y, 0});
    mouth.transform.set_local_scale({-kMouthFrame, kMouthFrame, 1});
    mouth.add<BoxCollider2D>(Vec2{kMouthArea.x / kMouthFrame, kMouthArea.y / kMouthFrame})
        .is_trigger = true;
    mouth.add<EatingColl>().Mom = mom.ref();
    return mom;
}

}  // namespace cooking

namespace {

void add_sounds(Scene& s, CookingScene& k) {
    Object& sounds = s.create("Sounds");
    k.cutsound = add_sound(sounds, "cutsound", "sounds/kitchen_cut");
    k.Knifesound = add_sound(sounds, "Knifesound", "sounds/kitchen_knife");
    k.Letscut = add_sound(sounds, "Letscut", "voice/kitchen_lets_cut");
    k.Eatsound = add_sound(sounds, "Eatsound", "sounds/kitchen_eat");
    k.Drinksound = add_sound(sounds, "Drinksound", "sounds/drinking", true);
    k.MilkPour = add_sound(sounds, "MilkPour", "sounds/water_pour");
    k.FlourPour = add_sound(sounds, "FlourPour", "sounds/flour_pour");
    k.FireOn = add_sound(sounds, "FireOn", "sounds/kitchen_fire", true);
    k.Stoveon = add_sound(sounds, "Stoveon", "sounds/kitchen_knob");
    k.SaltSound = add_sound(sounds, "SaltSound", "sounds/kitchen_shake", true);
    k.JuicerSound = add_sound(sounds, "JuicerSound", "sounds/kitchen_juicer", true);
    for (const char* line : {"mom_hungry", "mom_what_cook", "mom_yummy"})
        k.MomExp.push_back(add_sound(sounds, line, std::string("voice/") + line));
}

}  // namespace

void cooking_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    // "Cooking" carries the controller: the stages find it by that name.
    auto& kitchen = s.create("Cooking").add<CookingScene>();
    static_cast<Feedback&>(kitchen) = add_feedback_pool(s);
    add_sounds(s, kitchen);

    Object& backdrop = ui::canvas(s, "Backdrop", -100);
    ui::image(backdrop, "Kitchen", {0, 0}, {1280, 800}, palette::kWhite,
              art.picture("rooms/kitchen"))
        .get<Image>()
        ->raycast_target = false;

    Object& room = s.create("Room");
    const float scale = 1.0f / Canvas::kUnitsPerWorldUnit;
    room.transform.set_local_scale({scale, scale, 1});
    const cooking::Builder b{s, art, kitchen, room};
    Object& mom = cooking::add_mom_at_table(b);
    cooking::add_fruit_panel(b);
    cooking::add_milk_panel(b);
    cooking::add_sandwich_panel(b, mom);
    cooking::add_soup_panel(b);
    cooking::add_juice_panel(b);
    cooking::add_dish_grid(b);
    add_mini_game_hud(s, kitchen, cooking::kHudOrder);
}

}  // namespace nestling
