#include "content/baby/playing_content.h"

#include <array>
#include <string>
#include <utility>

#include "content/characters/unicorn_baby.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/sound_on_event.h"
#include "content/common/ui.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pulse.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"
#include "scenes/baby/playing_scene.h"
#include "scenes/baby/unicorn_expression.h"

namespace nestling {
namespace {

// Draw orders: the room picture, the room's things (the baby behind its drum), the sticks in
// the baby's hands over the drum, then the heads-up layer.
constexpr int kBackdropOrder = -100;
constexpr int kRoomOrder = 10;
constexpr int kHeldSticksOrder = 12;
constexpr int kHudOrder = 50;

// Where things stand in the room (canvas units, the screen's centre at 0, 0). The wandering
// pointer's spots are in a layer 1.3 times the canvas, raised by 40, so that the hand points
// at, in turn, the owl, the drum, the left toys, the first frame, the second and the right
// toys.
constexpr Vec2 kBabyAt{20.0f, 30.0f};
constexpr float kBabyHeight = 380.0f;
constexpr Vec2 kDrumAt{40.0f, -195.0f};
constexpr Vec2 kDrumSize{230.0f, 195.0f};
constexpr Vec2 kOwlAt{380.0f, 5.0f};
constexpr Vec2 kOwlSize{140.0f, 154.0f};
constexpr Vec2 kPointerLayerAt{0.0f, 40.0f};
constexpr float kPointerLayerScale = 1.3f;
constexpr float kFrameSize = 190.0f, kFramePicture = 132.0f;
constexpr float kToySize = 110.0f;

struct Toy {
    const char* picture;
    Vec2 at;
    Clip (*clip)();
};

// Each toy's own little play, once per tap.
Clip yoyo() {
    return {.tracks = {repeat(
                {TrackChannel::Offset, {{0, {0, 0}}, {0.35f, {0, -60}}, {0.7f, {0, 0}}}}, 2)},
            .loop = false};
}
Clip teddy() {
    return {.tracks = {repeat(wiggle(12.0f, 0.5f), 3), squash({1.1f, 0.92f}, 1.5f)}, .loop = false};
}
Clip train() {
    return {.tracks = {{TrackChannel::Offset, {{0, {0, 0}}, {0.7f, {45, 0}}, {1.4f, {0, 0}}}},
                       repeat(bob(6.0f, 0.35f), 4)},
            .loop = false};
}
Clip kite() {
    return {.tracks = {bob(45.0f, 1.6f), repeat(wiggle(15.0f, 0.8f), 2)}, .loop = false};
}
Clip balloon() {
    return {.tracks = {bob(55.0f, 1.8f), repeat(wiggle(6.0f, 0.9f), 2)}, .loop = false};
}
Clip duck() {
    return {.tracks = {repeat(squash({1.15f, 0.88f}, 0.4f), 3), repeat(wiggle(8.0f, 0.6f), 2)},
            .loop = false};
}

constexpr std::array<Toy, 6> kToys{{
    {"playtime/yoyo", {-540.0f, -200.0f}, yoyo},
    {"emoji/teddy_bear", {-381.0f, -125.0f}, teddy},
    {"playtime/train", {-245.0f, -225.0f}, train},
    {"playtime/kite", {300.0f, -220.0f}, kite},
    {"emoji/balloon", {420.0f, -180.0f}, balloon},
    {"emoji/duck", {545.0f, -135.0f}, duck},
}};

template <class F>
void on_click(Object& button, PlayingScene& play, F action) {
    Ref<PlayingScene> to = play.ref<PlayingScene>();
    button.get<Button>()->add_listener([to, action] {
        if (PlayingScene* p = to.get()) action(*p);
    });
}

Object& picture_button(Object& parent, Assets& art, const std::string& name, Vec2 at, Vec2 size,
                       const std::string& picture) {
    Object& o = ui::button(parent, name, at, size, palette::kWhite, "", art.picture(picture));
    o.get<Image>()->preserve_aspect = true;
    return o;
}

void add_toys(Object& room, Assets& art, PlayingScene& play) {
    for (std::size_t k = 0; k < kToys.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        Object& toy = picture_button(room, art, "Toy" + std::to_string(i), kToys[k].at,
                                     {kToySize, kToySize}, kToys[k].picture);
        auto& a = toy.add<Animator>();
        a.add_state("Play", kToys[k].clip());
        a.set_enabled(false);  // off until its first tap
        on_click(toy, play, [i](PlayingScene& p) { p.Toyplay(i); });
        play.Toys.push_back(toy.ref());
    }
}

void add_owl(Object& room, Assets& art, PlayingScene& play) {
    Object& owl = picture_button(room, art, "Owl", kOwlAt, kOwlSize, "bird/1");
    Object& shut = ui::decor(owl, "OwlEyesShut", {0, 0}, kOwlSize, palette::kWhite,
                             art.picture("bird/closed_eye1"));
    shut.get<Image>()->preserve_aspect = true;
    shut.set_active(false);
    // A hop on its shelf with a slow blink.
    auto& a = owl.add<Animator>();
    a.add_state("Hop", {.tracks = {repeat(bob(16.0f, 0.4f), 2), blink("OwlEyesShut", 0.3f, 0.5f)},
                        .loop = false});
    a.set_enabled(false);
    on_click(owl, play, [](PlayingScene& p) { p.OwlChange(); });
    play.Owl = owl.ref();
}

Object& add_frame(Object& room, Assets& art, PlayingScene& play, int n, Vec2 at,
                  const std::string& first, void (PlayingScene::*change)()) {
    const std::string k = std::to_string(n);
    Object& border = ui::decor(room, "FrameBorder" + k, at, {kFrameSize, kFrameSize},
                               palette::kWhite, art.picture("playtime/frame"));
    Object& picture =
        picture_button(border, art, "Frame" + k, {0, 2}, {kFramePicture, kFramePicture}, first);
    on_click(picture, play, [change](PlayingScene& p) { (p.*change)(); });
    return picture;
}

// The drum's beat: the left stick strikes, then the right, six times each, and the baby bobs
// at every strike; the end of it hands the drum back (afterDrum).
constexpr float kBeat = 0.3f;
constexpr int kBeats = 6;
constexpr float kStickLift = 22.0f;  // degrees

Track strikes(std::string stick, float lift, float delay) {
    Track t{TrackChannel::Rotation, {{0, {0, 0}}}, KeyEase::Smooth, std::move(stick), {}};
    for (int b = 0; b < kBeats; ++b) {
        const float at = delay + kBeat * static_cast<float>(b);
        t.keys.push_back({at, {0, 0}});
        t.keys.push_back({at + kBeat * 0.5f, {lift, 0}});
    }
    t.keys.push_back({delay + kBeat * kBeats, {0, 0}});
    return t;
}

Clip drum_clip() {
    const float half = kBeat * 0.5f;
    const float length = kBeat * kBeats + half;
    Clip c{.tracks = {{TrackChannel::Visible, {{0, {1, 0}}}, KeyEase::Step, "StickInLeftHand", {}},
                      {TrackChannel::Visible, {{0, {1, 0}}}, KeyEase::Step, "StickInRightHand", {}},
                      strikes("StickInLeftHand", kStickLift, 0.0f),
                      strikes("StickInRightHand", -kStickLift, half),
                      repeat(bob(-6.0f, half), kBeats * 2)},
           .loop = false,
           .length = length};
    for (int b = 0; b < kBeats; ++b) {
        c.events.push_back({kBeat * static_cast<float>(b) + kBeat, "DrumBeat"});
        c.events.push_back({kBeat * static_cast<float>(b) + kBeat + half, "DrumBeat"});
    }
    c.events.push_back({length, "afterDrum"});
    return c;
}

// A stick held in the baby's hand at `grip` (the baby's local canvas units), its head turned
// `turn` degrees onto the drum; drawn over the drum in a layer of its own.
void add_held_stick(Object& baby, Assets& art, const std::string& name, Vec2 grip, float turn) {
    const Vec2 size{30, 88};
    Object& stick =
        ui::decor(baby, name, grip, size, palette::kWhite, art.picture("playtime/stick"));
    stick.transform.set_rect(size, {0.5f, 0.5f}, {0.5f, 0.05f});  // turns about its grip
    stick.transform.set_local_position({grip.x, grip.y, 0});
    stick.transform.set_local_rotation(turn);
    stick.add<Canvas>().sorting_order = kHeldSticksOrder;
    stick.set_active(false);
}

void add_baby(Object& room, Assets& art, Scene& s, PlayingScene& play) {
    UnicornBaby rig = add_unicorn_baby(room, "Unicornbaby", art, kBabyAt, kBabyHeight);
    Object& baby = rig.baby;
    // The hands rest at (98, 396) and (302, 396) of the 400 x 440 picture.
    const float k = kBabyHeight / 440.0f;
    add_held_stick(baby, art, "StickInLeftHand", {(98 - 200) * k, (220 - 396) * k}, -112.0f);
    add_held_stick(baby, art, "StickInRightHand", {(302 - 200) * k, (220 - 396) * k}, 112.0f);

    auto& a = *baby.get<Animator>();
    // Calm before anything is tapped: breathing slowly, blinking now and then.
    a.add_state("UnicornIdle",
                {.tracks = {blink("BabyBlink", 0.16f, 3.04f), squash({1.015f, 0.985f}, 3.2f)}});
    a.add_state("UnicornDrum", drum_clip());
    a.default_state = "UnicornIdle";
    baby.add<UnicornExpression>();
    baby.add<SoundOnEvent>("DrumBeat", add_sound(s, "DrumBeatSound", "sounds/drum_beat"));
    play.Unicornbaby = baby.ref();
}

void add_drum(Object& room, Assets& art, PlayingScene& play) {
    // The button is a clear area over the picture, so that the drum keeps its colours while
    // the baby plays it (a button that is off shows greyed).
    ui::decor(room, "DrumPicture", kDrumAt, kDrumSize, palette::kWhite,
              art.picture("playtime/drum"));
    Object& drum = ui::button(room, "Drum", kDrumAt, kDrumSize, {1.0f, 1.0f, 1.0f, 0.0f});
    on_click(drum, play, [](PlayingScene& p) { p.DrumPlay(); });
    play.Drum = drum.ref();
    auto stick = [&](const char* name, Vec2 at, float turn) {
        Object& o =
            ui::decor(room, name, at, {28, 112}, palette::kWhite, art.picture("playtime/stick"));
        o.transform.set_local_rotation(turn);
        return o.ref();
    };
    play.Stick1 = stick("Stick1", {kDrumAt.x - 160, kDrumAt.y - 50}, 62.0f);
    play.Stcik2 = stick("Stcik2", {kDrumAt.x + 160, kDrumAt.y - 50}, -62.0f);
}

void add_pointer(Object& room, Assets& art, PlayingScene& play) {
    Object& layer = room.create_child("PointerLayer");
    layer.transform.set_local_position({kPointerLayerAt.x, kPointerLayerAt.y, 0});
    layer.transform.set_local_scale({kPointerLayerScale, kPointerLayerScale, 1});
    Object& hand = ui::decor(layer, "ArrowIndi", {0, 0}, {74, 74}, palette::kWhite,
                             art.picture("ui/point_down"));
    hand.get<Image>()->preserve_aspect = true;
    hand.add<ScaleBtnEffect>();
    hand.set_active(false);
    play.ArrowIndi = hand.ref();
}

}  // namespace

void playing_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& play = s.create("PlayingController").add<PlayingScene>();
    static_cast<Feedback&>(play) = add_feedback_pool(s);
    Object& sounds = s.create("BabySounds");
    for (int i = 1; i <= 7; ++i) {
        const std::string n = std::to_string(i);
        play.babsounds.push_back(add_sound(sounds, "BabySound" + n, "sounds/babble" + n));
    }

    Object& backdrop = ui::canvas(s, "Backdrop", kBackdropOrder);
    ui::decor(backdrop, "Playroom", {0, 0}, {1280, 800}, palette::kWhite,
              art.picture("playtime/room"));

    Object& room = ui::canvas(s, "Room", kRoomOrder);
    play.Frame1 =
        add_frame(room, art, play, 1, {-237, 170}, "frame1/1", &PlayingScene::Frame1Change).ref();
    play.Frame2 =
        add_frame(room, art, play, 2, {461, 125}, "frame2/p1", &PlayingScene::Frame2Change).ref();
    add_owl(room, art, play);
    add_baby(room, art, s, play);
    add_drum(room, art, play);
    add_toys(room, art, play);
    add_pointer(room, art, play);

    add_mini_game_hud(s, play, kHudOrder);
}

}  // namespace nestling
