#include "content/kitchen/cash_content.h"

#include <array>
#include <string>
#include <vector>

#include "content/characters/mother.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "kit/effects/pointer_bob.h"
#include "kit/effects/pulse.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_presets.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/kitchen/mini_game_cash.h"

namespace nestling {
namespace {

// ---- Where things are, in world units ----------------------------------------------------------

constexpr Vec2 kMomFeet{-6.2f, -4.55f};
constexpr float kMomScale = 1.05f;
// The three boxes stand on the rug, the 10s on the left.
constexpr std::array<Vec2, 3> kBoxes = {{{-1.3f, -3.9f}, {1.5f, -3.9f}, {4.3f, -3.9f}}};
constexpr Vec2 kPileInBox{0.0f, 0.68f};    // behind the box's front, peeking over the rim
constexpr Vec2 kLabelOnBox{0.0f, -0.04f};  // a small note of the box's value on its label
constexpr float kLabelScale = 0.5f;
// A note drops into its box from here (box units) when its animation plays.
constexpr Vec2 kFlyNoteFrom{0.0f, 1.9f};
constexpr float kFlyNoteDrop = 1.5f;

// The notes hang under "MiniGameCash", whose local units are canvas units; the templates wait
// above the screen.
constexpr float kCanvasScale = 1.0f / Canvas::kUnitsPerWorldUnit;
constexpr float kNotePixelsPerUnit = 100.0f / Canvas::kUnitsPerWorldUnit;
constexpr Vec2 kTemplateAt{0.0f, 1600.0f};
// A note's tap area, a little larger than the note (its local units).
constexpr Vec2 kNoteTapArea{150.0f, 84.0f};

// Sorting orders, back to front.
constexpr int kMomOrder = 3;
constexpr int kPileOrder = 4;
constexpr int kBoxOrder = 5;
constexpr int kLabelOrder = 6;
constexpr int kNoteOrder = 10;
constexpr int kSparkleOrder = 30;
constexpr int kHudOrder = 50;
constexpr int kPopUpOrder = 140;

struct NoteLook {
    const char* note;
    const char* pile;
    const char* trigger;
    const char* event;
};
constexpr std::array<NoteLook, 3> kLooks = {{
    {"kitchen/note10", "kitchen/stack10", "cash1trigger1", "Cash1True"},
    {"kitchen/note20", "kitchen/stack20", "cash2trigger", "Cash2True"},
    {"kitchen/note50", "kitchen/stack50", "cash3trigger", "Cash3True"},
}};

// A note flies into the box, which gives a little bounce; as the note lands the pile shows.
Clip box_fill_clip(const char* event) {
    Track drop = move_by({0.0f, -kFlyNoteDrop}, 0.35f, "FlyNote");
    Track shown{
        TrackChannel::Visible, {{0.0f, {1, 0}}, {0.36f, {0, 0}}}, KeyEase::Step, "FlyNote", {}};
    Track bounce{TrackChannel::Scale,
                 {{0.0f, {1, 1}}, {0.35f, {1, 1}}, {0.45f, {1.08f, 0.9f}}, {0.6f, {1, 1}}},
                 KeyEase::Smooth};
    return {.tracks = {std::move(drop), std::move(shown), std::move(bounce)},
            .events = {{0.36f, event}},
            .loop = false,
            .length = 0.6f};
}

struct Builder {
    Scene& scene;
    Assets& art;
    MiniGameCash& game;

    Object& sprite(Object& parent, const std::string& name, const char* picture, Vec2 at,
                   int order) {
        Object& o = parent.create_child(name);
        o.transform.set_local_position({at.x, at.y, 0});
        o.add<SpriteRenderer>(art.picture(picture), order);
        return o;
    }
};

// ---- The room -----------------------------------------------------------------------------------

void add_backdrop(Builder& b) {
    Object& backdrop = ui::canvas(b.scene, "Backdrop", -100);
    ui::decor(backdrop, "CashRoom", {0, 0}, {1280, 800}, palette::kWhite,
              b.art.picture("kitchen/cash_room"));
}

// The box of each value, hidden until its first note; its animation ends with the event that
// shows its pile.
void add_boxes(Builder& b, std::array<Ref<Animator>, 3>& animators) {
    const std::array<Ref<Object>*, 3> boxes = {&b.game.box1, &b.game.box2, &b.game.box3};
    const std::array<Ref<Object>*, 3> piles = {&b.game.BoxCash1, &b.game.BoxCash2,
                                               &b.game.BoxCash3};
    for (std::size_t i = 0; i < 3; ++i) {
        const NoteLook& look = kLooks[i];
        const std::string n = std::to_string(i + 1);
        Object& box = b.scene.create("box" + n);
        box.transform.set_position({kBoxes[i].x, kBoxes[i].y, 0});
        box.add<SpriteRenderer>(b.art.picture("kitchen/cash_box"), kBoxOrder);
        Object& label = b.sprite(box, "BoxLabel" + n, look.note, kLabelOnBox, kLabelOrder);
        label.transform.set_local_scale({kLabelScale, kLabelScale, 1});
        Object& pile = b.sprite(box, "BoxCash" + n, look.pile, kPileInBox, kPileOrder);
        pile.set_active(false);
        Object& fly = b.sprite(box, "FlyNote", look.note, kFlyNoteFrom, kPileOrder);
        fly.set_active(false);

        auto& animator = box.add<Animator>();
        animator.add_state("BoxIdle", {.length = 1.0f});
        animator.add_state("BoxFill", box_fill_clip(look.event));
        animator.add_transition({"", look.trigger, "BoxFill"});
        animator.add_transition({"BoxFill", "", "BoxIdle"});
        box.add<cashAnimss>();
        box.set_active(false);
        *boxes[i] = box.ref();
        *piles[i] = pile.ref();
        animators[i] = animator.ref<Animator>();
    }
}

// The three note templates, above the screen under "MiniGameCash".
void add_note_templates(Builder& b, Object& notes, const std::array<Ref<Animator>, 3>& boxes) {
    const std::array<Ref<Object>*, 3> templates = {&b.game.cash1, &b.game.cash2, &b.game.cash3};
    for (std::size_t i = 0; i < 3; ++i) {
        Object& note = notes.create_child("cash" + std::to_string(i + 1));
        note.transform.set_local_position({kTemplateAt.x, kTemplateAt.y, 0});
        note.transform.set_local_scale({MiniGameCash::kNoteScale, MiniGameCash::kNoteScale, 1});
        Sprite picture = b.art.picture(kLooks[i].note);
        picture.pixels_per_unit = kNotePixelsPerUnit;
        note.add<SpriteRenderer>(picture, kNoteOrder);
        note.add<BoxCollider2D>(kNoteTapArea);
        auto& tap = note.add<cashcollect>();
        tap.kind = static_cast<NoteKind>(i);
        tap.cash1 = boxes[0];
        tap.cash2 = boxes[1];
        tap.cash3 = boxes[2];
        *templates[i] = note.ref();
    }
}

Ref<ParticleSystem> add_effect(Builder& b, const std::string& name, Vec2 at,
                               ParticleSettings settings, const char* picture) {
    Object& o = b.scene.create(name);
    o.transform.set_position({at.x, at.y, 0});
    auto& effect =
        o.add<ParticleSystem>(std::move(settings), std::vector<Sprite>{b.art.picture(picture)});
    effect.sorting_order = kSparkleOrder;
    return effect.ref<ParticleSystem>();
}

// A short twinkle around the cash total each time it grows.
ParticleSettings cash_twinkle() {
    ParticleSettings s = celebration(Celebration::Sparkles);
    s.burst = 8;
    s.rate = 0.0f;
    s.duration = 0.0f;
    s.looping = false;
    s.shape = EmitterShape::Circle;
    s.shape_size = 0.9f;
    s.speed_min = 0.3f, s.speed_max = 0.8f;
    s.lifetime_min = 0.5f, s.lifetime_max = 0.8f;
    s.size_min = 0.25f, s.size_max = 0.4f;
    return s;
}

// ---- The interface ------------------------------------------------------------------------------

// A cream pill at the top of the screen with a picture and a number.
Ref<Text> add_counter(Builder& b, Object& hud, const std::string& name, Vec2 at, float width,
                      const char* icon, const char* words) {
    Object& pill = ui::decor(hud, name, at, {width, 92}, palette::kCream);
    pill.get<Image>()->corner_radius = 46;
    const float icon_x = -width / 2 + 52;
    ui::decor(pill, name + "Icon", {icon_x, 0}, {72, 72}, palette::kWhite, b.art.picture(icon))
        .get<Image>()
        ->preserve_aspect = true;
    Object& text = ui::text(pill, name + "Text", words, {icon_x + 48 + (width - 148) / 2, 0},
                            {width - 148, 80}, 56, palette::kInk);
    return text.get<Text>()->ref<Text>();
}

void add_hud(Builder& b) {
    MiniGameCash& game = b.game;
    Object& hud = ui::canvas(b.scene, "CashHud", kHudOrder);
    // The family's Home button, in its place; here it goes to the hub (the scene's Home plays
    // again).
    Object& hub = ui::action_button(hud, "HomeMain", ui::Action::Home, {-565, 325});
    ui::on_click(hub, game, &MiniGameCash::HomeMain);
    game.second = add_counter(b, hud, "Countdown", {0, 345}, 230, "kitchen/clock", "15");
    game.CashAmountCollected = add_counter(b, hud, "Cash", {470, 345}, 290, "emoji/banknote", "0");

    // Tap the notes: a hand pointing down at where they fall.
    Object& hint = ui::decor(hud, "Arrows", {60, 130}, {110, 110}, palette::kWhite,
                             b.art.picture("ui/point_down"));
    hint.add<DownArrowEffect>();
    game.Arrows = hint.ref();
}

// Time is up: play again, go shopping (the big one), or back to the hub. Notes still falling
// around the card can still be caught. On every second visit the card also shows a house ad for
// the bath, with its small ad badge, inside the card's frame and clear of its corner dots.
void add_pop_up(Builder& b) {
    MiniGameCash& game = b.game;
    Object& layer = ui::canvas(b.scene, "CashPopUpLayer", kPopUpOrder);
    Object& card =
        ui::image(layer, "PopUp", {0, 25}, {720, 520}, palette::kWhite, b.art.picture("ui/panel"));
    ui::text(card, "TimeUpText", "Time's up!", {0, 178}, {600, 90}, 68, palette::kPlum);
    const Sprite disc = b.art.picture("ui/disc");
    Object& again = ui::round_button(card, "Replay", {-230, 30}, 150, palette::kSky, disc,
                                     b.art.picture("kitchen/replay"));
    ui::on_click(again, game, &MiniGameCash::Home);
    Object& shop = ui::round_button(card, "Shop", {0, 30}, 200, palette::kMint, disc,
                                    b.art.picture("kitchen/cart"));
    shop.add<ScaleBtnEffect>();
    ui::on_click(shop, static_cast<MiniGame&>(game), &MiniGame::NextBtn);
    Object& hub = ui::action_button(card, "PopUpHome", ui::Action::Home, {230, 30}, 150);
    ui::on_click(hub, game, &MiniGameCash::HomeMain);

    Object& ad = ui::decor(card, "AdsPrefb", {0, -138}, {440, 100}, palette::kSky);
    ad.get<Image>()->corner_radius = 30;
    ui::decor(ad, "AdPicture", {-174, 0}, {76, 76}, palette::kWhite,
              b.art.picture("emoji/bathtub"));
    ui::text(ad, "AdText", "Bath time fun!", {44, 0}, {352, 80}, 44, palette::kPlum);
    ad.set_active(false);
    // Wide enough for the word in every language ("Werbung").
    Object& badge = ui::decor(card, "BtnIcon", {170, -84}, {124, 40}, palette::kSun);
    badge.get<Image>()->corner_radius = 12;
    ui::text(badge, "BtnIconText", "Ad", {0, 0}, {118, 36}, 26, palette::kInk);
    game.AdsPrefb = ad.ref();
    game.BtnIcon = badge.ref();
    card.set_active(false);
    game.PopUp = card.ref();
}

}  // namespace

void cash_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    Object& notes = s.create("MiniGameCash");
    notes.transform.set_local_scale({kCanvasScale, kCanvasScale, 1});
    auto& game = notes.add<MiniGameCash>();
    static_cast<Feedback&>(game) = add_feedback_pool(s);
    Builder b{s, art, game};

    add_backdrop(b);
    Object& mom = add_standing_mother(s, "Mom", kMomFeet, kMomScale, kMomOrder);
    game.Mom = mom.ref();
    std::array<Ref<Animator>, 3> box_animators;
    add_boxes(b, box_animators);
    add_note_templates(b, notes, box_animators);
    game.NoteCoins = add_effect(b, "NoteCoins", {0, 0}, coin_burst(), "emoji/coin");
    game.StarsShine = add_effect(b, "StarsShine", Vec2{470, 345} * kCanvasScale, cash_twinkle(),
                                 "emoji/sparkles");
    game.clocksound =
        s.create("ClockSound").add<AudioSource>("sounds/clock_tick", true, true).ref<AudioSource>();
    add_hud(b);
    add_pop_up(b);
}

}  // namespace nestling
