/*
 * Plays a spa treatment as a chain of three steps. Each step arms its tool, the drop targets
 * further down count the touches and fill the bar, and the last touch calls the controller, which
 * disarms the tool and slides it away; the end of that slide starts the next step or, after the
 * towel, opens the board. The targets reach the controller through MomSpa::instance. Soap and
 * shower count in the GameManager, while the towel reads its progress from the water overlay's
 * alpha.
 */
#include "scenes/mom/mom_spa.h"

#include <array>
#include <string>

#include "kit/appearance.h"
#include "kit/draggable.h"
#include "kit/refs.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr std::size_t kHint = 0;

// Rows are matched to tools by object name, and the kind decides what holding a tool does. The
// drag gets the table as a span, which owns nothing, so the table must outlive the drags. The
// towel's row has no sound because TowelCol::hit plays it.
constexpr std::array<SpaToolDrag::Tool, 5> kSpaTools = {{
    {"slice1", SpaToolDrag::Kind::Hint},
    {"slice2", SpaToolDrag::Kind::Hint},
    {"Soap", SpaToolDrag::Kind::Hint, "Soapsound"},
    {"Shower", SpaToolDrag::Kind::Spray, "ShowerSound"},
    {"Towel", SpaToolDrag::Kind::Swap},
}};

MomSpa* spa() { return MomSpa::instance.get(); }

}  // namespace

// --- The controller -----------------------------------------------------------------------------

MomSpa::MomSpa() {
    settings.next_scene = kHairSpa;
    settings.click_on_buttons = false;
    settings.achievement = achievement_keys::kMomCare;
}

void MomSpa::begin() {
    GameManager& gm = GameManager::Instance(engine());
    // The counters live outside this controller, so they are reset here. If the soap's still stood
    // at 27, the first patch would make 28 and end the step at once.
    gm.Soapcounter = 0;
    gm.showercounter = 0;
    total = kTotalPatches;
    SoapTime();
    start_routine(mother_talks(*this, engine()));
    engine().services().ads().ShowInterstitial(kPlacement);
    invoke_after(kBannerDelay, [this] { engine().services().ads().ShowBanner(); });
}

void MomSpa::finish_step() {
    TaskPlay();
    ParticlesPlay();
    AppreciationPlay();
    show(BarBg, false);
    // The shower and towel steps add to the fill that is there, so each step has to leave the bar
    // empty.
    set_fill(Bar, 0.0f);
}

void MomSpa::arm(Object* tool) {
    if (!tool) return;
    tool->add<MomSpaDrag>();
    show_child(tool, kHint, true);
    show(BarBg, true);
}

void MomSpa::park(Object& tool, Vec3 at, void (MomSpa::*next)()) {
    // The controller may be gone when the slide ends, so the handler keeps a ref and does nothing
    // if it is empty.
    Ref<MomSpa> self = ref<MomSpa>();
    engine()
        .tweens()
        .move_local(tool, at, kParkSeconds)
        .ease(Ease::Linear)
        .on_complete([self, next] {
            if (MomSpa* s = self.get()) (s->*next)();
        });
}

// --- Soap ---------------------------------------------------------------------------------------

void MomSpa::SoapTime() { arm(Soap.get()); }

void MomSpa::SoapBack() {
    finish_step();
    engine().step_finished("soap");
    stop_scene_sound(engine(), "Soapsound");
    Object* soap = Soap.get();
    // The shower step is started by the end of park(), so without a soap the chain stops here.
    if (!soap) return;
    // Disarmed before the slide, so the player can't catch the soap on its way.
    disarm_tool(*soap);
    set_sorting_order(*soap, 0);
    park(*soap, kSoapParked, &MomSpa::ShowerTime);
}

// --- Shower -------------------------------------------------------------------------------------

void MomSpa::ShowerTime() {
    arm(Shower.get());
    show(WaterDrop, true);
    for (const Ref<Object>& b : SoapBubble) switch_collider(b.get(), true);
}

void MomSpa::ShowerBack() {
    finish_step();
    engine().step_finished("shower");
    for (const Ref<Object>& b : SoapBubble) show(b, false);
    stop_scene_sound(engine(), "ShowerSound");
    Object* shower = Shower.get();
    if (!shower) return;
    disarm_tool(*shower);
    // The step ends while the shower is in use and its drag is taken away, so the pictures are
    // swapped back here instead of on release.
    put_down(*shower);
    park(*shower, kShowerParked, &MomSpa::TowelTime);
}

// --- Towel --------------------------------------------------------------------------------------

void MomSpa::TowelTime() {
    switch_collider(WaterDrop.get(), true);
    arm(Towel.get());
}

void MomSpa::ToweBack() {
    finish_step();
    engine().step_finished("towel");
    Object* towel = Towel.get();
    if (!towel) return;
    disarm_tool(*towel);
    put_down(*towel);
    // park() ends in one step of the controller; this last slide ends in Next, the board and an
    // ad, so it has a tween of its own.
    Ref<MomSpa> self = ref<MomSpa>();
    engine()
        .tweens()
        .move_local(*towel, kTowelParked, kParkSeconds)
        .ease(Ease::Linear)
        .on_complete([self] {
            MomSpa* s = self.get();
            if (!s) return;
            show(s->NextbtnImage, true);
            s->open_board();
            s->engine().services().ads().ShowInterstitial(kPlacement);
        });
}

// --- Slices and buttons -------------------------------------------------------------------------

void MomSpa::sliceOut(int num) {
    SoundsPlay();
    ++count;
    Object* slice = num == 1 ? MomSlice1.get() : num == 2 ? MomSlice2.get() : nullptr;
    if (num == 1) show(Arrow1, false);
    if (num == 2) show(Arrow2, false);
    if (slice) {
        Ref<Object> gone = slice->ref();
        engine()
            .tweens()
            .move_local(*slice, kSliceGone, kParkSeconds)
            .ease(Ease::Linear)
            .on_complete([gone] { show(gone, false); });
    }
    // The test for exactly 2 makes this run once: a third tap brings count to 3 and does not arm
    // the shower again.
    if (count == 2) ShowerTime();
}

void MomSpa::HairspaTime() { engine().scenes().load(kHairSpa); }

// --- The tools' drag ----------------------------------------------------------------------------

MomSpaDrag::MomSpaDrag() : SpaToolDrag(kSpaTools) {}

void MomSpaDrag::start() {
    SpaToolDrag::start();
    instance = ref<MomSpaDrag>();
}

// --- The drop targets ---------------------------------------------------------------------------

void SoapColl::hit(Collider& patch) {
    // The soap meets several patches in one tick; once the 27th has ended the step (and hidden
    // the rest with SoapMasks), the others of that tick are not there to soap.
    if (!patch.takes_part()) return;
    if (AudioSource* s = scene_sound(engine(), "Soapsound")) s->play();
    if (Object* bubbles = engine().find("SoapBuble"))
        if (auto* p = required<ParticleSystem>(*bubbles, "particle effect"); p && !p->is_playing())
            p->play();
    if (auto* mask = required<SpriteMask>(patch.object(), "sprite mask")) mask->set_enabled(false);
    patch.set_enabled(false);  // each patch counts once
    GameManager& gm = GameManager::Instance(engine());
    ++gm.Soapcounter;
    MomSpa* s = spa();
    if (!s) return;
    // The 8th patch gives 8 / 32 = 0.25. The bar is set before SoapBack() is called, because that
    // empties it.
    s->Barfill = static_cast<float>(gm.Soapcounter) / s->total;
    set_fill(s->Bar, s->Barfill);
    if (gm.Soapcounter < MomSpa::kPatchesToClear) return;
    engine().log().info("Done");
    show(SoapMasks, false);
    s->SoapBack();
}

void ShowerColl::hit(Collider& bubble) {
    Object& b = bubble.object();
    Object* water = WaterDrop.get();
    const float a = alpha_of(b);
    if (a > 0.0f) {
        white(b, a - kFade);
        if (water) white(*water, alpha_of(*water) + kWet);
        return;
    }
    bubble.set_enabled(false);
    // The fading hits add 0.5 each with no upper limit, so the overlay may stand above 1. The 20th
    // bubble's last hit sets it to exactly 1, which is where the towel starts.
    if (water) white(*water, 1.0f);
    GameManager& gm = GameManager::Instance(engine());
    ++gm.showercounter;
    MomSpa* s = spa();
    if (!s) return;
    add_fill(s->Bar, MomSpa::kBubbleStep);
    if (gm.showercounter < MomSpa::kBubbles) return;
    engine().log().info("DoneShower");
    s->ShowerBack();
}

void TowelCol::hit(Collider& water) {
    Object& overlay = water.object();
    const float a = alpha_of(overlay);
    AudioSource* sound = scene_sound(engine(), "TowelSound");
    if (a > 0.0f) {
        engine().log().info("Water Drop");
        engine().log().info(" Color.a == " + std::to_string(a));
        // From 1, five touches of 0.2 would reach 0, but float arithmetic leaves a trace above it.
        // So a sixth touch still lowers the alpha, to about -0.2, and the seventh goes on to the
        // ending below.
        white(overlay, a - kDry);
        if (MomSpa* s = spa()) add_fill(s->Bar, kDry);
        if (sound) sound->play();
        engine().services().device().vibrate_ms(kVibrateMs);
        return;
    }
    water.set_enabled(false);
    white(overlay, 0.0f);
    if (MomSpa* s = spa()) s->ToweBack();
    if (sound) sound->stop();
}

bool SliceColl::answers(const Object& other) const {
    const std::string& eye = object().name;
    // Two object names are allowed here, so the constructor gives Who() the tag alone and the
    // names are tested in this override.
    return (eye == "Slice1Face" || eye == "Slice2Face") && DropTarget::answers(other);
}

void SliceColl::hit(Collider& slice_collider) {
    Object& eye = object();
    ++count;
    Object& slice = slice_collider.object();
    // Collider and drags both go, so the slice can be neither moved nor counted again.
    slice_collider.set_enabled(false);
    for (Draggable* d : slice.get_all<Draggable>()) d->destroy();
    show_child(&slice, kHint, false);
    slice.set_active(false);
    tint(&eye, {1.0f, 1.0f, 1.0f, 1.0f});  // the slice shows on her eye
    switch_collider(&eye, false);
    MomSpa* s = spa();
    if (!s) return;
    s->TaskPlay();
    s->AppreciationPlay();
    // answers() lets two names through, so the else branch is "Slice2Face".
    if (eye.name == "Slice1Face")
        s->After1slice();
    else
        s->SoapTime();
}

}  // namespace nestling
