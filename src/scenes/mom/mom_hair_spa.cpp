/*
 * Runs the hair wash as a chain of steps. A drop target counts its hits and on the last one calls
 * the controller's step end, which empties the shared bar, parks the tool and, once the tool has
 * moved home, starts the next step. The targets find the controller through its static instance.
 * The foam spots pass between steps: the shampoo leaves them at alpha 1 with their colliders off,
 * and the shower needs them opaque with colliders on. The wet overlay's alpha, raised by the
 * shower, is what the dryer counts down.
 */
#include "scenes/mom/mom_hair_spa.h"

#include <array>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr std::size_t kHint = 0;

// The sound names must match the ones the step ends stop by name, or a tool's sound would run on
// after its step.
constexpr std::array<SpaToolDrag::Tool, 3> kHairTools = {{
    {"Shampo", SpaToolDrag::Kind::Hint, "ShampoSound"},
    {"Shower", SpaToolDrag::Kind::Spray, "ShowerSound"},
    {"Dryer", SpaToolDrag::Kind::Spray, "DryerSound"},
}};

MomHairSpa* hair_spa() { return MomHairSpa::instance.get(); }

}  // namespace

// --- The controller -----------------------------------------------------------------------------

MomHairSpa::MomHairSpa() {
    settings.click_on_buttons = false;
    settings.achievement = achievement_keys::kMomCare;
}

void MomHairSpa::begin() {
    // The rinse count lives in GameManager, not in this scene, so a count left from earlier would
    // end the shower step early.
    GameManager::Instance(engine()).showercounter = 0;
    start_routine(mother_talks(*this, engine()));
    engine().services().ads().HideBanner();
    engine().services().ads().ShowInterstitial(kPlacement);
}

void MomHairSpa::finish_step() {
    TaskPlay();
    ParticlesPlay();
    AppreciationPlay();
}

// The drag is added only when the tool's turn comes, which keeps the steps in order.
void MomHairSpa::arm(Object* tool) {
    if (!tool) return;
    tool->add<MomHairDrag>();
    show_child(tool, kHint, true);
}

// The next step hangs on the end of the move, so a null tool stops the chain here: `next` is not
// called.
void MomHairSpa::park(Object* tool, void (MomHairSpa::*next)()) {
    if (!tool) return;
    disarm_tool(*tool);
    show_own_picture(*tool, true);
    set_sorting_order(*tool, 0);
    Ref<MomHairSpa> self = ref<MomHairSpa>();
    engine()
        .tweens()
        .move_local(*tool, {0, 0, 0}, kParkSeconds)
        .ease(Ease::Linear)
        .on_complete([self, next] {
            // The controller may be gone before the half second is over; the reference is checked
            // again before the call.
            if (MomHairSpa* s = self.get()) (s->*next)();
        });
}

// --- Shampoo ------------------------------------------------------------------------------------

void MomHairSpa::ShampoBack() {
    finish_step();
    engine().step_finished("shampoo");
    // The shower reads alpha above 0 as foam still to fade, so every spot has to start it at 1.
    for (const Ref<Object>& b : Bubbles)
        if (Object* o = b.get()) white(*o, 1.0f);
    set_fill(Bar, 0.0f);
    play_state(Mom, "MomHappy2");
    MomExpPlay();
    stop_scene_sound(engine(), "ShampoSound");
    park(Shampo.get(), &MomHairSpa::ShowerTime);
}

// --- Shower -------------------------------------------------------------------------------------

void MomHairSpa::ShowerTime() {
    // Each spot's collider went off as it foamed; without this the spray would touch nothing.
    for (const Ref<Object>& b : Bubbles) switch_collider(b.get(), true);
    show(BarBg, true);
    arm(Shower.get());
}

void MomHairSpa::ShowerBack() {
    finish_step();
    engine().step_finished("shower");
    // The rinse ends at 30 spots of the 35, so up to five may still show foam; they are hidden
    // here together with the rest.
    for (const Ref<Object>& b : Bubbles) show(b, false);
    show(BarBg, false);
    set_fill(Bar, 0.0f);
    stop_scene_sound(engine(), "ShowerSound");
    play_state(Mom, "MomHappy2");
    MomExpPlay();
    if (Object* shower = Shower.get()) show_in_use(*shower, false);
    park(Shower.get(), &MomHairSpa::DryerTime);
}

// --- Dryer --------------------------------------------------------------------------------------

void MomHairSpa::DryerTime() {
    show(BarBg, true);
    arm(Dryer.get());
}

void MomHairSpa::DryerBack() {
    finish_step();
    engine().step_finished("dryer");
    show(BarBg, false);
    set_fill(Bar, 0.0f);
    stop_scene_sound(engine(), "DryerSound");
    show(NextbtnImage, true);
    play_state(Mom, "MomHappy");
    MomExpPlay();
    show(DryerAnim, false);
    if (Object* dryer = Dryer.get()) show_in_use(*dryer, false);
    // No tool follows the dryer, so the end of its move opens the board instead of arming
    // anything.
    park(Dryer.get(), &MomHairSpa::board_up);
}

void MomHairSpa::board_up() {
    open_board();
    engine().services().ads().ShowInterstitial(kPlacement);
}

// --- The tools' drag ----------------------------------------------------------------------------

MomHairDrag::MomHairDrag() : SpaToolDrag(kHairTools) {}

void MomHairDrag::start() {
    SpaToolDrag::start();
    instance = ref<MomHairDrag>();
}

// --- The drop targets ---------------------------------------------------------------------------

void ShampoColl::hit(Collider& spot_collider) {
    Object& spot = spot_collider.object();
    engine().log().info("shampo");
    engine().services().device().vibrate_ms(kVibrateMs);
    // A sound already playing is left alone, so quick touches do not restart it.
    if (AudioSource* s = scene_sound(engine(), "ShampoSound"); s && !s->is_playing()) s->play();
    white(spot, 1.0f);
    engine().tweens().scale_local(spot, {1, 1, 1}, kFoamSeconds).ease(Ease::OutBounce);
    engine().log().info("BubleOn");
    MomHairSpa* s = hair_spa();
    if (s) play_state(s->Mom, "MomHairSpa");
    // With its collider off a spot cannot be counted twice, so the counter equals the number of
    // different spots foamed.
    spot_collider.set_enabled(false);
    // The casts matter: in whole numbers every count below 35 would divide to 0.
    barfill = static_cast<float>(counter) / static_cast<float>(MomHairSpa::kSpots);
    if (s) set_fill(s->Bar, barfill);
    ++counter;
    if (counter != MomHairSpa::kSpots) return;
    if (s) s->ShampoBack();
    engine().log().info("DoneShampo");
    counter = 0;
}

void ShowerHair::hit(Collider& spot_collider) {
    Object& spot = spot_collider.object();
    Object* water = WaterDrop.get();
    const float a = alpha_of(spot);
    // Alpha is tested before the fade, so a spot at 0.45 still takes a fading hit to -0.1, and
    // only the hit after that counts it as rinsed.
    if (a > 0.0f) {
        white(spot, a - kFade);
        if (water) white(*water, alpha_of(*water) + kWet);
        return;
    }
    spot_collider.set_enabled(false);
    // The fading hits add 0.5 each with no upper limit here. The hit that ends the step passes
    // this line too, so the dryer starts from exactly 1.
    if (water) white(*water, 1.0f);
    GameManager& gm = GameManager::Instance(engine());
    ++gm.showercounter;
    MomHairSpa* s = hair_spa();
    if (!s) return;
    add_fill(s->Bar, MomHairSpa::kRinseStep);
    if (gm.showercounter < MomHairSpa::kRinsed) return;
    engine().log().info("DoneShower");
    s->ShowerBack();
}

// Two tags are accepted, so the tag test is made here; the base class's own conditions must hold
// as well.
bool DryerColl::answers(const Object& other) const {
    return (other.tag == "Left" || other.tag == "Right") && DropTarget::answers(other);
}

void DryerColl::hit(Collider& area) {
    engine().services().device().vibrate_ms(kVibrateMs);
    if (Object* old = OldHair.get()) white(*old, 0.0f);
    Object* water = WaterDrop.get();
    // Only the two tags get past answers(), so whatever is not "Left" is "Right".
    const bool left = area.object().tag == "Left";
    show(HairLeft, left);
    show(HairRight, !left);
    if (left && water) white(*water, alpha_of(*water) - kDry);
    MomHairSpa* s = hair_spa();
    if (s) add_fill(s->Bar, kDry);
    // The overlay's alpha ends the step, not the bar: 12 entries on the left leave 0.04, the 13th
    // goes below 0. Without an overlay the step has no end.
    if (water && alpha_of(*water) <= 0.0f) {
        if (s) s->DryerBack();
        engine().log().info("done drying");
    }
}

}  // namespace nestling
