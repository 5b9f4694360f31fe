/*
 * Leads the player through a check-up of four steps: blood pressure, temperature, gel and scan.
 * CheckUpBtn brings a step's instrument out and makes it draggable; a collider target takes it,
 * the step plays out in routines or repeated contacts, and its end shows a tick and leads to the
 * next number, or after the scan to EndSequence. The spread gel, found by name, is shared state:
 * rubbing enlarges its scale, scanning lowers its alpha, and each value is read back as that
 * step's progress. Targets reach the controller through HospitalScene::instance and check it for
 * null.
 */
#include "scenes/birth/hospital_scene.h"

#include <algorithm>

#include "kit/appearance.h"
#include "kit/draggable.h"
#include "kit/effects/pulse.h"
#include "kit/refs.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"

namespace nestling {
namespace {

// These names are looked up in the scene at run time, so they must match the objects' names
// exactly; a renamed object is simply not found.
constexpr const char* kPumpPointer = "Arrow1";
constexpr const char* kMouthPointer = "Arrow2";
constexpr const char* kGelTapPointer = "Arrow3";
constexpr const char* kThermoSound = "tickSound";
constexpr const char* kBellyArea = "gelend";
constexpr const char* kSpreadGel = "gelend2";
constexpr const char* kScannerName = "ScannerObj";

// Where the used instruments go: below the screen.
constexpr Vec3 kPutAway{-314.0f, -537.0f, 0.0f};
constexpr float kOutSeconds = 0.6f;
// The scale at which the thermometer, the gel tube and the gel blobs are shown in full.
constexpr float kFullSize = 80.0f;
constexpr Vec3 kFull{kFullSize, kFullSize, kFullSize};

SpriteRenderer* sprite_of(Engine& e, const char* name) {
    Object* o = e.find(name);
    return o ? required<SpriteRenderer>(*o, "sprite") : nullptr;
}

HospitalScene* controller() { return HospitalScene::instance.get(); }

}  // namespace

// ---- The controller ----------------------------------------------------------------------------

HospitalScene::HospitalScene() {
    settings.next_scene = "DeliveryScene";
    settings.next_placement = kPlacement;
    settings.achievement = achievement_keys::kCheckup;
}

void HospitalScene::begin() {
    // The light and the counters are reset before CheckUpBtn(1), which sets Btnint and sets the
    // first step going.
    light = kLightOff;
    Bp = Btnint = Gelint = 0;
    play_mom("MomIdle");
    CheckUpBtn(1);
    engine().services().ads().ShowInterstitial(kPlacement);
    invoke_after(kBannerDelay, [this] { engine().services().ads().ShowBanner(); });
}

void HospitalScene::play_mom(const std::string& state) { play_state(Mom, state); }

// Ticks count from 0 while check-up steps count from 1: step 3, the gel, shows tick 2. The index
// is not checked, so callers must keep to 0 to 3.
void HospitalScene::show_tick(int step) { show(Tick[static_cast<std::size_t>(step)], true); }

void HospitalScene::CheckUpBtn(int i) {
    // Kept as the step number from 1. Used as an index from 0 it therefore points at the following
    // step's button, which GelClick makes use of.
    Btnint = i;
    switch (i) {
        case 1:
            play(Bpvoice);
            // Step i brings out instrument i - 1. The last argument is the child that serves as
            // the hint: 2 on the cuff, 0 on the thermometer and the tube. The targets hide the
            // hint by the same number, so the two must change together.
            start_routine(hop_out(instrument(0), {199, 30, 1}, {199, -153, 1}, 2));
            break;
        case 2:
            play(Temper);
            start_routine(hop_out(instrument(1), {209, 30, 0}, {209, -114, 0}, 0));
            break;
        case 3:
            play(Tubevoice);
            start_routine(hop_out(instrument(2), {159, 30, 1}, {159, -178, 1}, 0));
            break;
        case 4:
            play(Scannervoice);
            start_routine(roll_in_stand());
            break;
        default:
            engine().log().content_error("no check-up step " + std::to_string(i));
    }
}

Routine HospitalScene::hop_out(Object* o, Vec3 over, Vec3 spot, std::size_t hint) {
    if (!o) co_return;
    Tweens& tw = engine().tweens();
    // A tween completes only while its object lives, so `o` is there whenever this goes on.
    co_await tw.jump_local(*o, over, 0.125f, 1, 0.5f).ease(Ease::Linear);
    co_await tw.move_local(*o, spot, 0.6f).ease(Ease::Linear);
    // The draggable is added only after both moves, so the instrument cannot be grabbed while a
    // tween is still placing it.
    auto& drag = o->add<DragFood>();
    if (Object* h = child(o, hint)) {
        drag.settings.hint = h->ref();
        h->set_active(true);
    }
    engine().step_finished(o->name + " ready");
}

Routine HospitalScene::roll_in_stand() {
    Object* stand = instrument(3);
    if (!stand) co_return;
    // The whole stand rolls in, but only the scanner on it becomes draggable, and not before the
    // stand has come to rest.
    co_await engine().tweens().move_local(*stand, kStandIn, 0.5f).ease(Ease::Linear);
    if (Object* s = Scanner.get()) s->add<ScannerDrag>().settings.hint = ScannerArrow;
    show(ScannerArrow, true);
    engine().step_finished("scanner ready");
}

Routine HospitalScene::bp_readout(int generation) {
    for (int value : {40, 60, 90, 98}) {
        co_await wait(0.5f);
        // Every pump press starts its own readout, and several can overlap. Each remembers the
        // generation it began with; once BpPress has raised the number, a readout ends at its next
        // check without writing a value or stopping the sound.
        if (generation != readout_generation_) co_return;
        bpint = value;
        if (Text* t = bprate.get()) t->text = std::to_string(value);
    }
    stop(BpPhus);
}

void HospitalScene::BpPress() {
    play(BpPhus);
    ++Bp;
    start_routine(bp_readout(readout_generation_));
    // Only the press that brings the count to exactly kPumpPresses finishes the step, so the
    // ending cannot run twice.
    if (Bp != kPumpPresses) return;

    set_alpha(engine().find(kPumpPointer), 0.0f);
    if (Button* b = pump.get()) b->interactable = false;
    stop(BpPhus);
    // Ends all readouts still waiting, including the one this last press has just started, which
    // has not yet shown a value. The meter keeps the last number written.
    ++readout_generation_;
    engine().step_finished("blood pressure");
    start_routine(put_away_cuff());
    step_effects();
}

Routine HospitalScene::put_away_cuff() {
    Object* cuff = instrument(0);
    if (!cuff) co_return;
    co_await engine().tweens().move_local(*cuff, kPutAway, kOutSeconds).ease(Ease::Linear);
    // The meter shrinks to nothing on its own time; the tick and the next step do not wait for it.
    if (Object* m = Meter.get()) engine().tweens().scale_local(*m, {}, 0.8f).ease(Ease::OutBounce);
    show_tick(0);
    CheckUpBtn(2);
}

void HospitalScene::GelClick() {
    SoundsPlay();
    const int tap = Gelint;
    // Taps 0, 1 and 2 each swap one blob for the next, and tap 3 finishes, so four taps count in
    // all.
    if (tap > 3) return;  // the gel is spread; later taps do nothing
    ++Gelint;
    if (tap < 3) {
        const std::array<const Ref<Object>*, 4> blobs{&GelImage, &GelImage1, &GelImage2,
                                                      &GelImage3};
        // The first tap clears GelImage and grows GelImage1; the third clears GelImage2 and grows
        // GelImage3, the last index, so tap + 1 stays inside the array.
        if (Object* spread = blobs[static_cast<std::size_t>(tap)]->get()) set_alpha(spread, 0.0f);
        if (Object* next = blobs[static_cast<std::size_t>(tap) + 1]->get())
            engine().tweens().scale_local(*next, kFull, 0.4f).ease(Ease::Linear);
        return;
    }
    set_alpha(engine().find(kGelTapPointer), 0.0f);
    engine().log().info("Done Gel");
    step_effects();
    show_tick(2);
    // The tap-to-gel way goes on by the next step's button, which now pulses.
    if (Btnint < 0 || Btnint >= static_cast<int>(Btns.size())) return;
    // During the gel step Btnint is 3, and Btns[3] is the fourth button, the scan's. This way
    // waits for the player to press it, where the rubbing way calls CheckUpBtn(4) itself.
    Button* next = Btns[static_cast<std::size_t>(Btnint)].get();
    if (!next) return;
    next->interactable = true;
    Object* parent = next->object().parent();
    if (Object* face = parent ? parent->child(0) : nullptr) face->add<ScaleBtnEffect>();
}

void HospitalScene::EndSequence() { start_routine(end_sequence()); }

Routine HospitalScene::end_sequence() {
    step_effects();
    show_tick(3);
    engine().step_finished("scan");
    // The mother keeps the state set at the end of the scan for this pause; only then do her idle
    // state, Next and the board follow.
    co_await wait(kEndPause);
    play_mom("MomIdle");
    show(Next, true);
    open_board();
}

void HospitalScene::LightOnOff() {
    SoundsPlay();
    // The value of `light` decides, not whether the object is showing, so the two have to be
    // changed together.
    if (light == kLightOn) {
        show(LightOn, false);
        light = kLightOff;
    } else if (light == kLightOff) {
        show(LightOn, true);
        light = kLightOn;
    }
}

// ---- The instruments' draggables ---------------------------------------------------------------

void DragFood::follow(Vec3 p) { object().transform.set_position({p.x, p.y, 1.0f}); }

void ScannerDrag::follow(Vec3 p) {
    // Moves nothing but the object with the scanner's name, whatever else this component is put
    // on.
    if (object().name != kScannerName) return;
    Transform& t = object().transform;
    // Beyond a limit the scanner stops at the edge: a finger past kMaxX leaves it at kMaxX. It
    // keeps its own depth, while DragFood sets z to 1.
    t.set_position({std::clamp(p.x, kMinX, kMaxX), std::clamp(p.y, kMinY, kMaxY), t.position().z});
}

// ---- Step 1: blood pressure -----------------------------------------------------------------

void BpCollider::hit(Collider& other) {
    engine().log().info("BpCollider collide");
    Object& cuff = other.object();
    disarm(cuff);
    // Child 2 is the hint that hop_out switched on for the cuff.
    show_child(&cuff, 2, false);
    cuff.transform.set_local_position(HospitalScene::kCuffOnArm);
    cuff.transform.set_local_rotation(-39.7f);
    start_routine(meter_up());
}

Routine BpCollider::meter_up() {
    Object* meter = Meter.get();
    if (!meter) co_return;
    const Vec3 up{kMeterScale, kMeterScale, kMeterScale};
    // The pointer and the button wait for the meter to reach its size, so pumping cannot begin
    // before there is a meter to read.
    co_await engine().tweens().scale_local(*meter, up, 0.8f).ease(Ease::OutBounce);
    set_alpha(engine().find(kPumpPointer), 1.0f);
    if (Object* p = BpOperates.get())
        if (auto* b = required<Button>(*p, "button")) b->interactable = true;
    engine().step_finished("cuff on");
}

// ---- Step 2: temperature --------------------------------------------------------------------

void ThermoCollider::hit(Collider& other) {
    engine().log().info("ThermoCollider collide");
    Object& thermometer = other.object();
    disarm(thermometer);
    show_child(&thermometer, 0, false);
    // Scaling runs on for 0.2 s while the thermometer is put in the mouth at once; the two touch
    // different parts of the transform.
    engine().tweens().scale_local(thermometer, kFull, 0.2f).ease(Ease::Linear);
    set_alpha(engine().find(kMouthPointer), 0.0f);
    thermometer.transform.set_local_position(HospitalScene::kThermometerInMouth);
    thermometer.transform.set_local_rotation(0.0f);
    start_routine(readout());
}

Routine ThermoCollider::readout() {
    Object* panel = ThermoMeter.get();
    if (!panel) co_return;
    panel->set_active(true);
    // From here the step runs by time: 0.6 s for the panel, four values a second apart and one
    // more second, so ThermoOut comes about 5.6 s after the drop.
    co_await engine().tweens().move_local(*panel, {225, 113, 0}, 0.6f).ease(Ease::Linear);
    if (AudioSource* tick = scene_sound(engine(), kThermoSound)) tick->play();
    play_state(Mom, "MomTemIdle");
    for (int value : {40, 60, 90, 98}) {
        co_await wait(1.0f);
        tempint = value;
        if (Text* t = temprate.get()) t->text = std::to_string(value);
    }
    // The sound is looked up again instead of being kept across four seconds of waiting, in which
    // it could have gone.
    if (AudioSource* tick = scene_sound(engine(), kThermoSound)) tick->stop();
    engine().step_finished("temperature");
    co_await wait(1.0f);
    ThermoOut();
}

void ThermoCollider::ThermoOut() {
    if (HospitalScene* hs = controller()) hs->step_effects();
    start_routine(take_out());
}

Routine ThermoCollider::take_out() {
    Object* panel = ThermoMeter.get();
    if (!panel) co_return;
    Tweens& tw = engine().tweens();
    co_await tw.move_local(*panel, {225, -37, 0}, 0.6f).ease(Ease::Linear);
    panel->set_active(false);
    // Fetched only after the panel's move, so the pointer is no older than the wait before it.
    HospitalScene* hs = controller();
    Object* thermometer = hs ? hs->instrument(1) : nullptr;
    if (!thermometer) co_return;
    co_await tw.move_local(*thermometer, kPutAway, kOutSeconds).ease(Ease::Linear);
    // Fetched once more after the second move, because the controller may have gone while the
    // thermometer was sliding out.
    if (!(hs = controller())) co_return;
    hs->play_mom("MomIdle");
    hs->show_tick(1);
    hs->CheckUpBtn(3);
}

// ---- Steps 3 and 4: gel and scan on the belly -------------------------------------------------

void Gelcol::start() { instance = ref<Gelcol>(); }

// Both the base class's conditions and the tag must hold. As only two tags pass, hit can take
// anything that is not "Gel" to be the scanner.
bool Gelcol::answers(const Object& other) const {
    return DropTarget::answers(other) && (other.tag == "Gel" || other.tag == "Scanner");
}

void Gelcol::hit(Collider& other) {
    if (other.object().tag == "Gel")
        tube_on(other.object());
    else
        probe_on(other);
}

void Gelcol::tube_on(Object& tube) {
    engine().log().info("Gel collide");
    disarm(tube);
    Tweens& tw = engine().tweens();
    tw.scale_local(tube, kFull, 0.2f).ease(Ease::Linear);
    show_child(&tube, 0, false);
    tube.transform.set_local_position(HospitalScene::kTubeOnBelly);
    tube.transform.set_local_rotation(0.0f);
    start_routine(squeeze());
}

Routine Gelcol::squeeze() {
    Object* blob = Gel1.get();
    if (!blob) co_return;
    Tweens& tw = engine().tweens();
    co_await tw.scale_local(*blob, kFull, 0.1f).ease(Ease::OutBounce);
    // The holder leaves after a 1 s delay and is not waited for, so rubbing can begin while it is
    // still there.
    if (Object* holder = GelObj.get())
        tw.move_local(*holder, {-29.5f, -727.0f, 1.0f}, 0.6f).delay(1.0f).ease(Ease::Linear);
    show(ArrowtoRub, true);
    if (HospitalScene* hs = controller()) show(hs->Barfill, true);
    // GellColider::hit ignores contacts that are not 3D, so rubbing has no effect until this
    // trigger is on.
    if (auto* trigger = required<BoxCollider3D>(*blob, "3D trigger")) trigger->set_enabled(true);
    // Full alpha here is also the starting amount for the scan, where probe_on wears it down.
    set_alpha(engine().find(kSpreadGel), 1.0f);
    engine().step_finished("gel out");
}

void Gelcol::baby_picture(bool shown) {
    Object* picture = BabyImage.get();
    if (!picture) return;
    // The animator is switched before the alpha is set, so when hiding it no longer drives the
    // picture. When showing, the alpha is left to the animation.
    if (auto* a = required<Animator>(*picture, "animator")) a->set_enabled(shown);
    if (!shown) set_alpha(picture, 0.0f);
    show_child(picture, 0, shown);
}

void Gelcol::probe_on(Collider& probe) {
    engine().log().info("Scanner collide");
    baby_picture(true);
    HospitalScene* hs = controller();
    // The counter is raised before the controller is tested, so it counts each contact even
    // without one. The sound plays on the first contact here and once more when the scan ends.
    if (++BabyImageCounter == 1 && hs) play(hs->MomSound);
    SpriteRenderer* gel = sprite_of(engine(), kSpreadGel);
    // Each time the scanner comes onto the belly it wipes kWipe off the gel's alpha. The contact
    // that brings it to 0 still returns below; it takes one more to end the scan. A missing gel
    // counts as wiped.
    if (gel && gel->color.a > 0.0f) {
        gel->color.a -= kWipe;
        if (hs) show(hs->Scannerfill, true);
        add_fill(Bar, kWipe);
        engine().services().device().vibrate_ms(kVibrateMs);
        // The picture's animation shows it from the next tick.
        if (BabyImageCounter == 1) invoke_after(0.0f, [this] { engine().step_finished("baby"); });
        return;
    }
    // The gel is wiped off: the scan is done.
    show(ArrowForScan, false);
    if (Object* picture = BabyImage.get()) show_child(picture, 0, false);
    if (hs) play(hs->MomSound);
    // Only the collider is destroyed, so no further contact comes from it; the scanner object
    // stays and is disarmed next.
    probe.destroy();
    Object* scanner = hs ? hs->Scanner.get() : nullptr;
    if (scanner) disarm(*scanner);
    if (Object* stand = Machine.get())
        engine()
            .tweens()
            .move_local(*stand, HospitalScene::kStandOut, 0.6f)
            .delay(1.0f)
            .ease(Ease::Linear);
    if (Object* picture = BabyImage.get()) {
        // Animator first, then alpha, as in baby_picture, so the animation does not bring the
        // picture back.
        if (auto* a = required<Animator>(*picture, "animator")) a->set_enabled(false);
        set_alpha(picture, 0.0f);
    }
    // The belly's own part is done by now; what follows needs the controller and is left out
    // without one.
    if (!hs) return;
    if (Object* blob = hs->GelImage3.get()) set_alpha(blob, 0.0f);
    // This state is seen only until EndSequence's pause is over, when the mother goes back to
    // "MomIdle".
    hs->play_mom("MomyMenuIdle");
    show(hs->Scannerfill, false);
    hs->EndSequence();
}

void Gelcol::left(Collider& other) {
    // The baby is seen only while the scanner is on the belly; each new contact shows it again.
    if (other.object().tag == "Scanner") baby_picture(false);
}

void GellColider::hit(Collider& other) {
    if (!other.is_3d()) return;  // the blob's own 2D box is only for the finger
    // The blob turns transparent on its first 3D contact, before the belly is checked for, so
    // touching some other 3D collider clears it too.
    set_alpha(&object(), 0.0f);
    if (other.object().name != kBellyArea) return;
    Object* spread = engine().find(kSpreadGel);
    if (!spread) return;
    // The spread gel's current scale is the progress of the rubbing. Read while the last 0.4 s
    // growth is still running, it gives a size in between, so quick strokes add less than kGrowth
    // each.
    const Vec3 size = spread->transform.local_scale();
    if (size.x < kFullScale) {
        set_alpha(spread, 1.0f);
        const Vec3 grown{size.x + kGrowth, size.y + kGrowth, kFullScale};
        engine().tweens().scale_local(*spread, grown, 0.4f).ease(Ease::Linear);
        play(RubbingSound);
        add_fill(Bar, kBarStep);
        engine().services().device().vibrate_ms(kVibrateMs);
        return;
    }
    // Reached on the first contact that finds the gel at kFullScale or more, so the stroke that
    // completes the size does not itself end the step.
    stop(RubbingSound);
    if (Gelcol* belly = Gelcol::instance.get()) show(belly->ArrowtoRub, false);
    disarm(object());
    engine().log().info("Done Gel");
    HospitalScene* hs = controller();
    if (!hs) return;
    hs->step_effects();
    hs->show_tick(2);
    engine().step_finished("gel");
    hs->CheckUpBtn(4);
    // The gel's bar goes away now; the scan shows Scannerfill in its place from its first wiping
    // contact.
    show(hs->Barfill, false);
}

void GellColider::left(Collider& other) {
    // The rubbing sound lasts only while the blob is in contact; the next stroke starts it again.
    if (other.is_3d()) stop(RubbingSound);
}

}  // namespace nestling
