// The runner's own interface on its heads-up layer: the hearts and stars, the buttons (Pause at
// the top beside Home, Left and Right at the lower left, the big Jump at the lower right, with
// its hint) and the two end panels. Nothing a child must touch lies in the bottom strip, where a
// banner may show.
#include <array>
#include <string>

#include "content/common/celebration_effect.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/runner/paused_look.h"
#include "content/runner/runner_builders.h"
#include "kit/effects/pointer_bob.h"
#include "kit/effects/pulse.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/fx/particle_system.h"
#include "platform/render/widgets.h"
#include "scenes/runner/scroll_background.h"

namespace nestling::runner {
namespace {

constexpr float kTopRow = 335.0f;
constexpr float kMarkSize = 64.0f;
constexpr float kMarkPitch = 70.0f;
constexpr float kBottomRow = -175.0f;  // centres of the lower buttons, clear of the banner

// A row of three marks (hearts or stars) on a soft strip, each over a dim copy of itself so
// that one put out still shows where it was.
void add_marks(const Builder& b, Object& hud, const std::string& name, float x,
               const std::string& picture, Color start, std::array<Ref<Object>*, 3> marks) {
    Object& strip = ui::decor(hud, name + "Strip", {x, kTopRow}, {3 * kMarkPitch + 30, 84},
                              {1.0f, 1.0f, 1.0f, 0.7f});
    strip.get<Image>()->corner_radius = 42;
    const Sprite pic = b.art.picture(picture);
    for (int k = 0; k < 3; ++k) {
        const Vec2 at{kMarkPitch * static_cast<float>(k - 1), 0.0f};
        ui::decor(strip, name + "Slot" + std::to_string(k + 1), at, {kMarkSize, kMarkSize},
                  {0.3f, 0.25f, 0.35f, 0.18f}, pic);
        Object& mark =
            ui::decor(strip, name + std::to_string(k + 1), at, {kMarkSize, kMarkSize}, start, pic);
        *marks[static_cast<std::size_t>(k)] = mark.ref();
    }
}

template <class F>
void on_click(const Builder& b, Object& button, F action) {
    Ref<ScrollBackground> to = b.run.ref<ScrollBackground>();
    button.get<Button>()->add_listener([to, action] {
        if (ScrollBackground* r = to.get()) action(*r);
    });
}

// A big round button with a white sign on it, turned by `turn` degrees.
template <class F>
Object& round_button(const Builder& b, Object& parent, const std::string& name, Vec2 at, float size,
                     Color tint, const std::string& sign, float turn, F action) {
    Object& o = ui::round_button(parent, name, at, size, tint, b.art.picture("ui/disc"),
                                 b.art.picture(sign));
    o.child(0)->transform.set_local_rotation(turn);
    on_click(b, o, action);
    return o;
}

// Home, as in every scene: the runner's Exit.
Object& exit_button(const Builder& b, Object& parent, const std::string& name, Vec2 at) {
    Object& o = ui::action_button(parent, name, ui::Action::Home, at, 130);
    on_click(b, o, [](ScrollBackground& r) { r.ExitGame(); });
    return o;
}

void add_buttons(const Builder& b, Object& hud, Object& shade) {
    Object& pause = round_button(b, hud, "Pause", {-425, kTopRow - 8}, 104, palette::kPlum,
                                 "runner/pause", 0, [](ScrollBackground& r) { r.PauseButton(); });

    round_button(b, hud, "Left", {-560, kBottomRow}, 140, palette::kBerry, "runner/arrow", 90,
                 [](ScrollBackground& r) { r.LeftButton(); });
    round_button(b, hud, "Right", {-400, kBottomRow}, 140, palette::kBerry, "runner/arrow", -90,
                 [](ScrollBackground& r) { r.RightButton(); });
    Object& jump = round_button(b, hud, "Jump", {530, kBottomRow + 10}, 180, palette::kSun,
                                "runner/arrow", 0, [](ScrollBackground& r) { r.Baby_Jump(); });
    jump.add<ScaleBtnEffect>();

    Object& arrow = ui::decor(hud, "JumpArrow", {530, kBottomRow + 160}, {96, 96}, palette::kWhite,
                              b.art.picture("ui/point_down"));
    arrow.add<DownArrowEffect>();
    b.run.arrow = arrow.ref();

    auto& look = pause.add<PausedLook>();
    look.shade = shade.ref();
    look.face = pause.child(0)->get<Image>()->ref<Image>();
    look.paused = b.art.picture("runner/resume");
    look.running = b.art.picture("runner/pause");
}

// An end panel over the dimmed screen: its picture, what it says, and Replay and Exit.
Object& add_panel(const Builder& b, Object& hud, const std::string& name,
                  const std::string& picture, const std::string& words) {
    Object& panel = ui::image(hud, name, {0, 0}, {1280, 800}, palette::kShade);
    ui::decor(panel, name + "Card", {0, 0}, {640, 470}, palette::kWhite, b.art.picture("ui/panel"));
    Object& face = ui::decor(panel, name + "Picture", {0, 105}, {150, 150}, palette::kWhite,
                             b.art.picture(picture));
    face.add<ScaleBtnEffect>();
    ui::text(panel, name + "Text", words, {0, 0}, {520, 70}, 50, palette::kPlum);
    round_button(b, panel, name + "Replay", {-90, -135}, 130, palette::kGrass, "runner/replay", 0,
                 [](ScrollBackground& r) { r.ReplayGame(); });
    exit_button(b, panel, name + "Exit", {90, -135});
    panel.set_active(false);
    return panel;
}

void add_panels(const Builder& b, Object& hud) {
    b.run.FailedPanel = add_panel(b, hud, "FailedPanel", "runner/crying_face", "Try again!").ref();
    Object& pass = add_panel(b, hud, "LevelPass", "ui/trophy", "");
    // The run's coins where the words would be.
    ui::decor(pass, "LevelPassCoin", {-50, 0}, {70, 70}, palette::kWhite, b.art.picture("ui/coin"));
    Object& score = ui::text(pass, "GiftText", "0", {40, 0}, {120, 70}, 56, palette::kPlum);
    b.run.GiftText = score.get<Text>()->ref<Text>();
    Object& cheer = pass.create_child("LevelPassCheer");
    cheer.transform.set_local_position({0, 200, 0});
    auto& confetti = add_celebration(cheer, Celebration::Confetti);
    confetti.sorting_order = ScrollBackground::kEndCanvasOrder + 1;  // over the raised panel
    b.run.WinCheer = confetti.ref<ParticleSystem>();
    b.run.LevelPass = pass.ref();
}

}  // namespace

void add_interface(const Builder& b, Object& hud) {
    ScrollBackground& run = b.run;
    run.canvas = hud.ref();
    // Paused, the world dims under the buttons and Pause shows the way on.
    Object& shade = ui::decor(hud, "PausedShade", {0, 0}, {1280, 800}, {0.2f, 0.15f, 0.3f, 0.35f});
    shade.set_active(false);
    add_marks(b, hud, "Heart", -150, "emoji/heart", palette::kWhite,
              {&run.Heart1, &run.Heart2, &run.Heart3});
    add_marks(b, hud, "Star", 110, "emoji/star", {1.0f, 1.0f, 1.0f, 0.0f},
              {&run.Star1, &run.Star2, &run.Star3});
    add_buttons(b, hud, shade);
    add_panels(b, hud);
}

}  // namespace nestling::runner
