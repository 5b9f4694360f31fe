#include "content/characters/unicorn_baby.h"

#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

// The picture's frame, width over height.
constexpr float kAspect = 400.0f / 440.0f;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Eyes open, then shut for a moment (the overlay "BabyBlink" shown); a clip with it lasts
// open + shut seconds, so its other tracks should fit that in whole periods.
Track blinking(float open_seconds, float shut_seconds) {
    return {TrackChannel::Visible,
            {{0.0f, {0.0f, 0.0f}},
             {open_seconds, {1.0f, 0.0f}},
             {open_seconds + shut_seconds, {0.0f, 0.0f}}},
            KeyEase::Step,
            "BabyBlink",
            {}};
}

// Shown for the whole of its clip.
Track shown(std::string target) {
    return {TrackChannel::Visible, {{0.0f, {1.0f, 0.0f}}}, KeyEase::Step, std::move(target), {}};
}

void add_states(Object& baby) {
    auto& a = baby.add<Animator>();
    // Each clip's tracks share one length, so that it loops whole.
    a.add_state("UnicornHappy", Clip{.tracks = {blinking(2.64f, 0.16f), bob(6.0f, 2.8f),
                                                squash({1.02f, 0.98f}, 2.8f)}});
    a.add_state("UnicornEating",
                Clip{.tracks = {blink("ChewMouth", 0.38f, 0.38f), squash({1.03f, 0.97f}, 0.76f),
                                wiggle(2.0f, 0.76f)}});
    a.add_state("UnicornDrinking", Clip{.tracks = {shown("SuckMouth"), blinking(1.2f, 1.2f),
                                                   squash({1.015f, 0.985f}, 2.4f)}});
    a.default_state = "UnicornHappy";
}

}  // namespace

UnicornBaby add_unicorn_baby(Object& parent, const std::string& name, Assets& art, Vec2 at,
                             float height) {
    const Vec2 size{height * kAspect, height};
    Object& baby =
        ui::decor(parent, name, at, size, kWhite, art.picture("characters/baby_unicorn"));
    auto overlay = [&](const char* overlay_name, const char* picture) -> Object& {
        return ui::decor(baby, overlay_name, {0, 0}, size, kWhite, art.picture(picture));
    };
    Object& open = overlay("BabyEyesOld", "characters/baby_unicorn_eyes_open");
    Object& shut = overlay("BabyEyesclose", "characters/baby_unicorn_eyes_closed");
    shut.get<Image>()->set_enabled(false);
    overlay("BabyBlink", "characters/baby_unicorn_eyes_closed").set_active(false);
    overlay("ChewMouth", "characters/baby_unicorn_chew").set_active(false);
    overlay("SuckMouth", "characters/baby_unicorn_suck").set_active(false);
    add_states(baby);
    return {baby, open, shut};
}

}  // namespace nestling
