/*
 * Assembles the baby feeding scene and supplies the helpers its pieces are built with.
 * feeding_content creates the controller first, because the sounds and every later builder write
 * references into it. It then wraps the scene, art, controller and interface layer in one Builder
 * and passes that to each add_ function. The baby's handles come back from add_baby and go on to
 * add_tissue, which also needs the heads-up canvas, so both must exist before the tissue box is
 * added.
 */
#include "content/baby/feeding_content.h"

#include <string>

#include "content/baby/feeding_builders.h"
#include "content/characters/unicorn_baby.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/progress/mini_game_hud.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_feeding.h"

namespace nestling {
namespace feeding {

Object& Builder::decor(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                       Vec2 size) const {
    return ui::decor(parent, name, at, size, palette::kWhite, art.picture(path));
}

// The scale also shrinks or stretches the positions of whatever is put inside. With the holder at
// (197.2, 120.8) and scale 0.8, a child at (128.5, -161) lands at (300, -8) in the holder's
// parent.
Object& Builder::holder(Object& parent, const std::string& name, Vec2 at, float scale) const {
    Object& o = parent.create_child(name);
    o.transform.set_local_position({at.x, at.y, 0});
    o.transform.set_local_scale({scale, scale, 1});
    return o;
}

Object& Builder::movable(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                         Vec2 size) const {
    Object& o = ui::image(parent, name, at, size, palette::kWhite, art.picture(path));
    o.add<Canvas>().sorting_order = kSceneOrder;
    return o;
}

// At 70 drops a second living at most 0.38 seconds, about 27 are in the air at once, well under
// the cap of 80. Raising the rate or the lifetime eats into that margin.
ParticleSettings pour_stream(Color colour, float direction) {
    ParticleSettings s;
    s.looping = true;
    s.rate = 70.0f;
    s.duration = 0.5f;
    s.max_particles = 80;
    // Short-lived, so that the drops end in the opening below the spout.
    s.lifetime_min = 0.3f, s.lifetime_max = 0.38f;
    s.color_over_life = {{0.0f, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    s.speed_min = 0.8f, s.speed_max = 1.2f;
    s.direction = direction;
    s.spread = 16.0f;
    s.gravity = {0.0f, -10.0f};
    s.size_min = 0.1f, s.size_max = 0.16f;
    s.colors = {colour};
    return s;
}

// The pointer's tracks find it by name, so the name must be that of a child of the animated
// object. The wiggle names no child and sways the object itself.
Clip take_me(const std::string& pointer) {
    Track shown{TrackChannel::Visible, {{0.0f, {1.0f, 0.0f}}}, KeyEase::Step, pointer, {}};
    // The pointer bobs within its holder, so that it goes wherever the thing is carried.
    return Clip{.tracks = {shown, bob(-16.0f, 1.0f, pointer), wiggle(4.0f, 1.0f)}};
}

Object& add_pourer(const Builder& b, Object& stand, const std::string& name, const char* tag,
                   const std::string& picture, Vec2 at, Vec2 size, Vec2 spout, float direction,
                   Color colour) {
    Object& o = b.movable(stand, name, picture, at, size);
    o.tag = tag;
    o.add<BoxCollider2D>(Vec2{size.x * 0.8f, size.y * 0.8f}).is_trigger = true;
    // The stream is created before the pointer to keep it child 0; swapping the two would break
    // the promised child order.
    Object& stream = b.holder(o, name + "Stream", spout);
    stream.add<ParticleSystem>(pour_stream(colour, direction)).sorting_order = kSceneOrder + 1;
    // Half the height plus 50 clears the picture: for a height of 190 the pointer's centre is at
    // 145 and its lower edge at 100, just above the top at 95.
    Object& pointer = b.decor(o, name + "Hint", "ui/point_down", {0, size.y / 2 + 50}, {90, 90});
    pointer.set_active(false);
    auto& a = o.add<Animator>();
    a.add_state("TakeMe", take_me(pointer.name));
    a.set_enabled(false);
    return o;
}

}  // namespace feeding

namespace {

// The celebrations this scene picks from: the first four of the pool.
constexpr std::size_t kOwnCelebrations = 4;

Ref<AudioSource> add_sound(Scene& s, const std::string& name, const std::string& clip,
                           bool looping = false) {
    return s.create(name).add<AudioSource>(clip, looping).ref<AudioSource>();
}

void add_sounds(Scene& s, BabyFeeding& f) {
    add_sound(s, "TowelSound", "sounds/towel_rub");
    add_sound(s, "StiringSound", "sounds/stirring", true);
    Object& intro = s.create("VoiceOver");
    f.VoiceOver = intro.add<AudioSource>("voice/feeding_intro", false, true).ref<AudioSource>();
    intro.set_active(false);  // switched on in the first pass, it speaks
    f.EatingSound = add_sound(s, "EatingSound", "sounds/bite");
    f.FlourPour = add_sound(s, "FlourPour", "sounds/flour_pour");
    f.WaterPour = add_sound(s, "WaterPour", "sounds/water_pour");
    f.Eating2Sound = add_sound(s, "Eating2Sound", "sounds/spoonful");
    f.FeederShaking = add_sound(s, "FeederShaking", "sounds/bottle_shake", true);
    f.DrinkSound = add_sound(s, "DrinkSound", "sounds/drinking", true);
    for (int i = 1; i <= 7; ++i) {
        const std::string n = std::to_string(i);
        f.babsounds.push_back(add_sound(s, "BabySound" + n, "sounds/babble" + n));
    }
}

}  // namespace

void feeding_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& f = s.create("FeedingController").add<BabyFeeding>();
    // The cast assigns only the Feedback part of the controller, leaving its other fields alone.
    // The list is cut to four afterwards, since this assignment would overwrite an earlier cut.
    static_cast<Feedback&>(f) = add_feedback_pool(s);
    f.TaskParticles.resize(kOwnCelebrations);
    add_sounds(s, f);

    Object& backdrop = ui::canvas(s, "Backdrop", -100);
    ui::decor(backdrop, "Kitchen", {0, 0}, {1280, 800}, palette::kWhite,
              art.picture("rooms/feeding"));

    Object& layer = ui::canvas(s, "FeedingLayer", feeding::kSceneOrder);
    const feeding::Builder b{s, art, f, layer};
    const UnicornBaby baby = feeding::add_baby(b);
    feeding::add_cereal_panel(b);
    feeding::add_milk_panel(b);
    feeding::add_snacks_and_grid(b);

    MiniGameHud hud = add_mini_game_hud(s, f, feeding::kHudOrder);
    feeding::add_tissue(b, hud.canvas, baby);
}

}  // namespace nestling
