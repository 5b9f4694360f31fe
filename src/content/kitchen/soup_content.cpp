// The soup's panel: the cooker (waiting off the right edge until it slides in), the pot, the oil
// bottle, the flour bag, five bowls of vegetables and the two shakers (each waiting off the
// right edge until its turn), the stirring spoon (off the left edge), the serving bowl and the
// spoon that feeds mom (off the right edge).
//
// The panel stands a little right of the room's middle, so that the pot on the stove is clear
// of mom; the stirring spoon's box of world units lies over the pot there.
//
// The pot's children, by index: 0 its front, 1 the oil, 2 the flour, 3 to 7 the vegetables, 8
// and 9 its handles, 10 the cooked soup "layerfors" (the soup being stirred under it), 11 the
// swirl shown while it is stirred, 12 and 13 the hands that show its two carries.
#include <array>
#include <string>

#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/kitchen/cooking_builders.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_presets.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/soup_drags.h"
#include "scenes/kitchen/soup_making.h"
#include "scenes/kitchen/soup_targets.h"

namespace nestling::cooking {
namespace {

constexpr float kWorld = Canvas::kUnitsPerWorldUnit;
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// Draw orders, back to front: the pot at 14 with its soup at 14 and 15, what is poured in at
// 16, the swirl at 17, its front and handles at 19; what is brought before the stove at 8 to
// 10; the serving bowl at 10 to 12 and the spoon at 19.
constexpr int kPotOrder = 14, kCookedOrder = 15, kLayerOrder = 16, kSwirlOrder = 17;
constexpr int kPotFrontOrder = 19;
constexpr int kWaitingOrder = 8;
constexpr int kBowlBackOrder = 10, kBowlSoupOrder = 11, kBowlFrontOrder = 12;
constexpr int kSpoonOrder = 19;
constexpr int kEffectOrder = 21;  // the steam
constexpr int kPourOrder = 17;    // what falls in disappears behind the pot's front

constexpr float kWaitingX = 1200.0f;  // off the right edge
// In the pot (canvas units from its middle): its soup's surface, its handles.
constexpr Vec2 kPotInside{0.0f, 34.0f};
constexpr Vec2 kHandle{108.0f, 30.0f};
// The oil's spout and the flour's mouth, in their own frames (the bottle drawn tipped).
constexpr Vec2 kOilSpout{-74.0f, -13.0f};
constexpr float kOilUpright = -100.0f;
constexpr Vec2 kFlourHeap{0.0f, 60.0f};

// A vegetable bowl, in world units: the vegetables in it, its shadow.
constexpr float kVegetableSize = 0.6f;
constexpr Vec2 kVegetablesAt{0.0f, 0.28f};
constexpr Vec2 kShadowAt{0.0f, -0.3f};
// Where its vegetables leave it once it is tipped over the pot (by 62 degrees): its rim's left
// end, low then, and thrown left into the pot (200 degrees on screen, 138 in the bowl's frame).
constexpr Vec2 kBowlDrops{-0.75f, 0.3f};
constexpr float kBowlDropsWay = 138.0f;
constexpr Vec2 kShakerCap{0.0f, 0.4f};
// The serving bowl's soup, the spoon's soup at its bowl, and the spoon's box.
constexpr Vec2 kBowlSoupAt{0.0f, 18.0f};
constexpr Vec2 kSpoonSoupAt{kSoupSpoonBowl.x, kSoupSpoonBowl.y};
constexpr Vec2 kSpoonBox{170.0f, 70.0f};
constexpr Vec2 kSpoonBoxAt{-40.0f, -14.0f};
constexpr Vec2 kStreamAt{-40.0f, -60.0f};

struct Vegetable {
    const char* name;  // the bowl's, as the stage knows it
    const char* picture;
    const char* in_pot;
};
constexpr std::array<Vegetable, SoupMaking::kVegetables> kVegetables = {{
    {"garlic1", "kitchen/veg_garlic", "kitchen/pot_garlic"},
    {"greenchili", "kitchen/veg_green_pepper", "kitchen/pot_chilli"},
    {"onion", "kitchen/veg_onion", "kitchen/pot_onion"},
    {"parsley", "kitchen/veg_parsley", "kitchen/pot_parsley"},
    {"tomamto", "kitchen/veg_tomato", "kitchen/pot_tomato"},
}};

// Bits tipped or shaken out of a thing into the pot: flour, vegetable pieces, salt grains. They
// leave at `direction` (degrees in the thing's own frame, so that they follow its tilt) and fall.
ParticleSettings tipped_out(float direction, float size, std::vector<Color> colours,
                            float speed = 1.5f, float life = 0.55f) {
    ParticleSettings s;
    s.looping = true;
    s.rate = 30.0f;
    s.max_particles = 60;
    s.shape = EmitterShape::Line;
    s.shape_size = 0.3f;
    s.lifetime_min = 0.9f * life, s.lifetime_max = 1.1f * life;  // ending in the pot
    s.speed_min = 0.8f * speed, s.speed_max = 1.2f * speed;
    s.direction = direction;
    s.spread = 25.0f;
    s.gravity = {0.0f, -8.0f};
    s.size_min = size * 0.7f, s.size_max = size;
    s.spin_min = -90.0f, s.spin_max = 90.0f;
    s.colors = std::move(colours);
    return s;
}

// The game's steam, from a line as wide as the pot.
ParticleSettings pot_steam() {
    ParticleSettings s = steam();
    s.shape_size = 1.2f;
    return s;
}

// A hand pointing up at a thing (its child, hidden until the thing's step), bobbing as the
// thing moves.
Object& hint(const Builder& b, Object& thing, const std::string& name, Vec2 at, bool world_units) {
    Object& hand = b.hand(thing, name, "emoji/point_up", at, {0.0f, 1.0f}, world_units);
    hand.set_active(false);
    return hand;
}

Object& layer(const Builder& b, Object& pot, const std::string& name, const char* picture,
              int order) {
    return b.sprite(pot, name, picture, kPotInside, order);
}

// The pot and what goes in it; returns the cooked soup, which the serving bowl sees pour out.
Object& add_pot(const Builder& b, Object& panel, SoupMaking& soup) {
    Object& pot = b.sprite(panel, "pan", "kitchen/soup_pot", {kWaitingX, SoupMaking::kPanBeside.y},
                           kPotOrder);
    pot.tag = "Bn";
    b.sprite(pot, "PotFront", "kitchen/soup_pot_front", {}, kPotFrontOrder);        // 0
    Object& oil = layer(b, pot, "OilLayer", "kitchen/pot_oil", kLayerOrder);        // 1
    Object& flour = layer(b, pot, "flourLayer", "kitchen/pot_flour", kLayerOrder);  // 2
    for (Object* o : {&oil, &flour}) o->transform.set_local_scale({0.0f, 0.0f, 0.0f});
    soup.OilLayer = oil.ref();
    soup.flourLayer = flour.ref();
    for (const Vegetable& v : kVegetables) {  // 3 to 7
        Object& bits = layer(b, pot, std::string("PanLayer_") + v.name, v.in_pot, kLayerOrder);
        bits.get<SpriteRenderer>()->color = kClear;
        soup.PanLayers.push_back(bits.ref());
    }
    for (const float side : {-1.0f, 1.0f}) {  // 8, 9
        Object& handle =
            b.sprite(pot, side < 0 ? "HandleLeft" : "HandleRight", "kitchen/soup_pot_handle",
                     {side * kHandle.x, kHandle.y}, kPotFrontOrder);
        handle.transform.set_local_scale({side, 1.0f, 1.0f});
    }
    Object& cooked = layer(b, pot, "layerfors", "kitchen/pot_soup", kCookedOrder);  // 10
    cooked.get<SpriteRenderer>()->color = kClear;
    Object& raw = b.sprite(cooked, "SoupLayer", "kitchen/pot_soup_raw", {}, kPotOrder);
    raw.get<SpriteRenderer>()->color = kClear;
    soup.SoupLayer = raw.ref();
    Object& swirl = layer(b, pot, "SoupAnim", "kitchen/soup_swirl", kSwirlOrder);  // 11
    swirl.add<Animator>().add_state(
        "Stir", Clip{.tracks = {squash({0.8f, 1.0f}, 0.5f), wiggle(6.0f, 0.5f)}});
    swirl.set_active(false);
    soup.SoupAnim = swirl.ref();
    hint(b, pot, "PanHint", {30.0f, -95.0f}, false);      // 12
    hint(b, pot, "PanPourHint", {30.0f, -95.0f}, false);  // 13
    soup.Pan = pot.ref();
    return cooked;
}

void add_oil_and_flour(const Builder& b, Object& panel, SoupMaking& soup) {
    Object& oil = b.sprite(panel, "oil", "kitchen/oil_bottle",
                           {kWaitingX, SoupMaking::kIngredientHere.y}, kWaitingOrder);
    oil.tag = "milk";
    oil.transform.set_local_rotation(kOilUpright);
    add_effect(oil, "OilStream", kOilSpout, stream_of_drops({0.98f, 0.85f, 0.3f, 1.0f}, 200.0f),
               kPourOrder);  // 0
    b.sprite(oil, "OilShine", "emoji/sparkles", {-10.0f, 24.0f}, kWaitingOrder + 1)
        .transform.set_local_scale({0.25f, 0.25f, 1.0f});  // 1
    hint(b, oil, "OilHint", {0.0f, -100.0f}, false);       // 2
    soup.Ingredients.push_back(oil.ref());

    Object& flour = b.sprite(panel, "flour", "kitchen/flour_pack",
                             {kWaitingX, SoupMaking::kIngredientHere.y}, kWaitingOrder + 1);
    flour.tag = "flour";
    b.sprite(flour, "FlourHeap", "kitchen/flour_heap", kFlourHeap, 10);               // 0
    b.sprite(flour, "FlourShadow", "kitchen/shadow", {0.0f, -64.0f}, kWaitingOrder);  // 1
    Object& dust = add_effect(flour, "Flourp", kFlourHeap,
                              tipped_out(90.0f, 0.14f, {{1, 1, 1, 1}, {0.96f, 0.93f, 0.86f, 1}}),
                              kPourOrder);                // 2
    hint(b, flour, "FlourHint", {0.0f, -110.0f}, false);  // 3
    soup.Ingredients.push_back(flour.ref());
    soup.Flourp = dust.get<ParticleSystem>()->ref<ParticleSystem>();
}

void add_vegetables_and_shakers(const Builder& b, Object& panel, SoupMaking& soup) {
    for (const Vegetable& v : kVegetables) {
        Object& bowl = b.sprite(panel, v.name, "kitchen/veg_bowl",
                                {kWaitingX, SoupMaking::kBowlHere.y}, kWaitingOrder, false);
        bowl.transform.set_local_scale({kWorld, kWorld, 1.0f});
        bowl.tag = "bowls";
        Object& vegetables =
            b.sprite(bowl, "Vegetables", v.picture, kVegetablesAt, kWaitingOrder + 1, false);  // 0
        vegetables.transform.set_local_scale({kVegetableSize, kVegetableSize, 1.0f});
        b.sprite(bowl, "BowlFront", "kitchen/veg_bowl_front", {}, kWaitingOrder + 2, false);  // 1
        b.sprite(bowl, "BowlShadow", "kitchen/shadow", kShadowAt, kWaitingOrder - 1, false);  // 2
        add_effect(bowl, "Falling", kBowlDrops,
                   tipped_out(kBowlDropsWay, 0.18f, {{1, 1, 1, 1}}, 3.0f, 0.35f), kPourOrder,
                   {b.art.picture(v.picture)});                            // 3
        hint(b, bowl, std::string(v.name) + "Hint", {0.0f, -0.9f}, true);  // 4
        soup.Bowl.push_back(bowl.ref());
    }
    const std::array<std::pair<const char*, Color>, 2> shakers = {
        {{"salt", {1.0f, 1.0f, 1.0f, 1.0f}}, {"peper", {0.55f, 0.45f, 0.42f, 1.0f}}}};
    for (const auto& [name, tint] : shakers) {
        Object& shaker = b.sprite(panel, name, "kitchen/shaker",
                                  {kWaitingX, SoupMaking::kBowlHere.y}, kWaitingOrder, false);
        shaker.transform.set_local_scale({kWorld, kWorld, 1.0f});
        shaker.get<SpriteRenderer>()->color = tint;
        shaker.tag = "salts";
        hint(b, shaker, std::string(name) + "Hint", {0.0f, -0.8f}, true);  // 0
        const Color grain =
            std::string(name) == "salt" ? Color{1, 1, 1, 1} : Color{0.2f, 0.17f, 0.15f, 1};
        add_effect(shaker, "Grains", kShakerCap, tipped_out(90.0f, 0.07f, {grain}),
                   kPourOrder);  // 1
        soup.Bowl.push_back(shaker.ref());
    }
}

void add_spoons_and_bowl(const Builder& b, Object& panel, SoupMaking& soup, Object& cooked) {
    Object& spoon = b.sprite(panel, "Spoon", "kitchen/wooden_spoon",
                             {SoupMaking::kSpoonGone.x, SoupMaking::kSpoonGone.y}, kWaitingOrder);
    soup.Spoon = spoon.ref();
    Object& stir = b.sprite(panel, "ArrowZ", "ui/point_left", {-150.0f, 30.0f}, kArrowOrder);
    stir.add<Animator>().add_state("Stir", Clip{.tracks = {sway(0.6f * kWorld, 1.0f)}});
    stir.set_active(false);
    soup.ArrowZ = stir.ref();

    Object& bowl = b.sprite(panel, "bowl", "kitchen/soup_bowl",
                            {kWaitingX, SoupMaking::kSoupBowlHere.y}, kBowlFrontOrder);
    b.sprite(bowl, "BowlBack", "kitchen/soup_bowl_back", {}, kBowlBackOrder);  // 0
    Object& in_bowl =
        b.sprite(bowl, "BowlSoup", "kitchen/bowl_soup", kBowlSoupAt, kBowlSoupOrder);  // 1
    in_bowl.transform.set_local_scale({0.0f, 0.0f, 0.0f});
    bowl.add<BoxCollider2D>().is_trigger = true;
    bowl.add<BowlColl>().PanSoup = cooked.ref();
    soup.SoupBowl = bowl.ref();

    Object& running =
        b.sprite(panel, "SoupPouring", "kitchen/soup_stream", kStreamAt, kBowlSoupOrder);
    running.set_active(false);
    soup.SoupPouring = running.ref();

    Object& feeder = b.sprite(panel, "spoon", "kitchen/eating_spoon",
                              {kWaitingX, SoupMaking::kEatingSpoonHere.y}, kSpoonOrder);
    feeder.tag = "Soup";
    Object& on_spoon =
        b.sprite(feeder, "SpoonSoup", "kitchen/spoon_soup", kSpoonSoupAt, kSpoonOrder);  // 0
    on_spoon.transform.set_local_scale(SoupMaking::kSpoonSoup);
    on_spoon.get<SpriteRenderer>()->color = kClear;
    b.sprite(feeder, "SpoonShine", "emoji/sparkles", {40.0f, 20.0f}, kSpoonOrder + 1)
        .transform.set_local_scale({0.2f, 0.2f, 1.0f});       // 1
    hint(b, feeder, "SpoonHint", {-110.0f, -110.0f}, false);  // 2
    feeder.add<BoxCollider2D>(kSpoonBox, kSpoonBoxAt);
    soup.BowlSpoon = feeder.ref();
    soup.SpoonLayer = on_spoon.ref();
}

}  // namespace

void add_soup_panel(const Builder& b) {
    Object& panel = b.holder(b.room, "Soup", kSoupPanelAt);
    auto& soup = panel.add<SoupMaking>();
    b.kitchen.Soup = panel.ref();

    const Cooker cooker = add_cooker(b, panel, SoupMaking::kStoveHere, SoupMaking::kPanOnStove);
    soup.Stove = cooker.stove.ref();
    soup.Fire = cooker.fire.ref();
    soup.btnon = cooker.knob_on.ref();
    soup.btnoff = cooker.knob.ref();
    ui::on_click(cooker.knob, soup, &SoupMaking::StoveBtn);
    soup.StoveColl = cooker.top.ref();
    cooker.top.add<StoveColl2>();
    Object& vapour = add_effect(cooker.fire, "Steam", {0.0f, 90.0f}, pot_steam(), kEffectOrder);
    vapour.get<ParticleSystem>()->play_on_start = true;
    soup.Steam = vapour.get<ParticleSystem>()->ref<ParticleSystem>();

    Object& cooked = add_pot(b, panel, soup);
    add_oil_and_flour(b, panel, soup);
    add_vegetables_and_shakers(b, panel, soup);
    add_spoons_and_bowl(b, panel, soup, cooked);

    // The pointer at the knob; "Arrow3" and "Arrow4", the pointers the soup's draggables clear
    // for a glass or a pot stirred (none of its steps has either, so they stay clear); the
    // mixing sound.
    Object& arrow = b.sprite(panel, "Arrow1", "ui/point_left", cooker.pointer_at, kArrowOrder);
    arrow.add<LeftArrowEffect>();
    arrow.set_active(false);
    soup.Arrow1 = arrow.ref();
    for (const char* clear : {"Arrow3", "Arrow4"})
        b.sprite(panel, clear, "ui/point_down", {-390.0f, 120.0f}, kArrowOrder)
            .get<SpriteRenderer>()
            ->color = kClear;
    add_sound(panel, SpoonDrag::kMixingSound, "sounds/kitchen_mixing", true);
    panel.set_active(false);
}

}  // namespace nestling::cooking
