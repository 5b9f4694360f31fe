#include "content/birth/hospital_content.h"

#include <string>

#include "content/birth/dial_needle.h"
#include "content/birth/room.h"
#include "content/characters/mother.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "kit/washing_drag.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/birth/hospital_scene.h"

namespace nestling {
namespace {

constexpr float kCanvas = Canvas::kUnitsPerWorldUnit;

// ---- Where things are, in world units --------------------------------------------------------

// The mother on her chair, and her features by their pixel in her 360 x 440 picture.
constexpr Vec2 kMomCentre{-1.3f, -0.4f};
constexpr float kMomScale = 1.6f;
constexpr float kMomFeet = 2.05f;  // her shoes, below the picture's centre, in picture units
Vec2 on_mom(Vec2 px) {
    return kMomCentre + Vec2{(px.x - 180.0f) / 100.0f, (220.0f - px.y) / 100.0f} * kMomScale;
}
const Vec2 kArm = on_mom({108, 228});  // the free arm, below the sleeve
const Vec2 kMouth = on_mom({180, 146});
const Vec2 kBelly = on_mom({182, 270});    // the centre of the round belly
const Vec2 kTubeCap = on_mom({247, 248});  // where the tube squeezes, the belly's upper right

// A child's rubs, in world units either side of the middle of the rub, one stroke each way in
// half a second: the hands "ArrowtoRub" and "ArrowForScan" sway so, and a child copies them.
// Each rub's target and the tool's working part together are half as wide as the rub, so every
// stroke of it (or of a rub a little narrower) goes in and comes out again: one entry a stroke.
constexpr float kGelRub = 0.6f;
constexpr float kScanRub = 0.5f;
constexpr float kStrokeSeconds = 0.5f;

// The belly's target for the tube and the probe: a strip down the belly's right side, where
// the probe's head (held within its box, see ScannerDrag) can reach. The probe's rub is centred
// on it; the tube takes it from anywhere on the belly (its box is wide, see add_gel).
constexpr Vec2 kBellyBoxCentre{-0.45f, -1.2f};
constexpr Vec2 kBellyBoxSize{0.1f, 1.6f};
constexpr float kProbeHeadSide = 0.3f;  // the probe's head's contact, in its picture's units

// The instruments' tray, and where each one lies in it.
constexpr Vec2 kTray{4.2f, -3.55f};
constexpr Vec2 kCuffInTray{3.0f, -3.35f};
constexpr Vec2 kThermometerInTray{4.2f, -3.15f};
constexpr Vec2 kTubeInTray{5.45f, -3.2f};

// The ultrasound stand, where it stops, and the probe's place beside the belly: the top right
// of the box the probe moves in.
constexpr Vec2 kStand{3.6f, -0.35f};
constexpr float kStandScale = 0.8f;
constexpr Vec2 kProbeHome{ScannerDrag::kMaxX, ScannerDrag::kMaxY};

constexpr Vec2 kMeter{-4.4f, 0.9f};  // the blood-pressure meter, left of the mother

// Sorting orders, back to front.
constexpr int kTrayOrder = 3;
constexpr int kMomOrder = 5;
constexpr int kSpreadGelOrder = 8;
constexpr int kBlobOrder = 9;
constexpr int kStandOrder = 12;
constexpr int kInstrumentOrder = 20;
constexpr int kMeterOrder = 25;
constexpr int kProbeOrder = 30;
constexpr int kHintOrder = 40;
constexpr int kLightOrder = 60;
constexpr int kHudOrder = 80;

// ---- Holders ----------------------------------------------------------------------------------
// Each instrument hangs under a holder whose local units are canvas units at the holder's
// scale: the controller moves instruments to fixed local spots, and the holder puts those spots
// on the tray, the arm, the mouth and the belly.
struct Holder {
    Vec2 world;
    float scale;
    Vec2 local_of(Vec2 w) const { return (w - world) * (kCanvas / scale); }
};
// The holder that puts the controller's local `spot` at the world point `at`.
Holder holding(Vec2 at, Vec3 spot, float scale) {
    return {at - spot.xy() * (scale / kCanvas), scale};
}

// The instrument's pivot at each of its spots on the mother.
const Vec2 kThermometerAtMouth = kMouth - Vec2{0.0f, 0.77f};  // its tip (1.1 up) at the lips
const Vec2 kTubeAtBelly = kTubeCap + Vec2{0.0f, 0.61f};       // its cap (1.02 down) on the belly

const Holder kCuffHolder = holding(kArm, HospitalScene::kCuffOnArm, 1.0f);
const Holder kThermometerHolder =
    holding(kThermometerAtMouth, HospitalScene::kThermometerInMouth, 0.7f);
const Holder kTubeHolder = holding(kTubeAtBelly, HospitalScene::kTubeOnBelly, 0.6f);
const Holder kStandHolder = holding(kStand, HospitalScene::kStandIn, 1.0f);
constexpr float kCuffScale = 0.45f;  // the cuff's own world scale under its holder

Vec3 flat(Vec2 v, float z = 0.0f) { return {v.x, v.y, z}; }
Vec2 to_canvas(Vec2 world) { return world * kCanvas; }

struct Builder {
    Scene& scene;
    Assets& art;
    HospitalScene& hospital;

    Object& sprite(Object* parent, const std::string& name, const char* picture, Vec3 local,
                   int order) {
        Object& o = parent ? parent->create_child(name) : scene.create(name);
        o.transform.set_local_position(local);
        o.add<SpriteRenderer>(art.picture(picture), order);
        return o;
    }
    // A pointing hand over an object that moves: it bobs by its own clip, so it follows its
    // parent. `bob` is in the parent's units, towards where the hand points.
    Object& hint(Object& parent, const std::string& name, const char* picture, Vec2 local,
                 float scale, Vec2 bob) {
        Object& o = sprite(&parent, name, picture, flat(local), kHintOrder);
        o.transform.set_local_scale({scale, scale, 1});
        o.add<Animator>().add_state("Bob",
                                    {.tracks = {{TrackChannel::Offset,
                                                 {{0.0f, {0, 0}}, {0.45f, bob}, {0.9f, {0, 0}}},
                                                 KeyEase::Smooth}}});
        o.set_active(false);
        return o;
    }
    Object& holder(Object& room, const std::string& name, const Holder& h) {
        Object& o = room.create_child(name);
        o.transform.set_local_position(flat(to_canvas(h.world)));
        o.transform.set_local_scale({h.scale, h.scale, 1});
        return o;
    }
    Object& trigger(const std::string& name, Vec2 at, Vec2 size) {
        Object& o = scene.create(name);
        o.transform.set_position(flat(at));
        o.add<BoxCollider2D>(size).is_trigger = true;
        return o;
    }
};

// ---- The room ---------------------------------------------------------------------------------

void add_room(Builder& b) {
    add_room_walls(b.scene, "rooms/hospital");
    b.sprite(nullptr, "Tray", "props/tray", flat(kTray), kTrayOrder);
}

void add_mother(Builder& b) {
    Object& mom = add_seated_mother(b.scene, "Mom", kMomCentre - Vec2{0, kMomFeet * kMomScale},
                                    kMomScale, kMomOrder);
    b.hospital.Mom = mom.ref();
}

// The cuff with its bulb (child 0, the pump), the pump's pointer "Arrow1" (child 1) and its
// hint (child 2), and the meter that pops up beside the mother.
void add_blood_pressure(Builder& b, Object& room, BpCollider& arm) {
    HospitalScene& h = b.hospital;
    Object& holder = b.holder(room, "CuffHolder", kCuffHolder);
    Object& cuff = b.sprite(&holder, "BPOperatus", "props/bp_cuff",
                            flat(kCuffHolder.local_of(kCuffInTray), 1), kInstrumentOrder);
    const float s = kCuffScale * kCanvas;
    cuff.transform.set_local_scale({s, s, s});
    cuff.tag = "Operatus";
    cuff.add<BoxCollider2D>();

    // The bulb hangs from the hose, in its own interface layer so that it takes taps. Its
    // button is off (greyed) until the meter is up.
    // In the cuff's picture units, below the hose's end; its tap area stays clear of the cuff,
    // which is pressed to be dragged.
    constexpr Vec2 kBulb{0.2f, -2.2f};
    Object& bulb = cuff.create_child("BpBulb");
    bulb.transform.set_local_position(flat(kBulb));
    const float to_canvas_units = 1.0f / (kCanvas * kCuffScale);
    bulb.transform.set_local_scale({to_canvas_units, to_canvas_units, 1});
    bulb.transform.set_rect({200, 200});
    bulb.add<Canvas>().sorting_order = kInstrumentOrder + 1;
    Object& pump = ui::image(bulb, "Pump", {0, 0}, {90, 90}, {1, 1, 1, 0});
    Object& hose = ui::decor(pump, "Hose", {0, 38}, {6, 30}, {0.36f, 0.42f, 0.5f, 1});
    hose.get<Image>()->corner_radius = 3;
    ui::decor(pump, "BulbPicture", {0, 0}, {48, 78}, {}, b.art.picture("props/bp_bulb"));
    auto& button = pump.add<Button>();
    button.interactable = false;
    ui::on_click(pump, h, &HospitalScene::BpPress);
    h.pump = button.ref<Button>();
    arm.BpOperates = pump.ref();

    // "Arrow1" points at the bulb from its left; it turns with the cuff, so it is turned back
    // by as much as the cuff will be on the arm.
    Object& pointer =
        b.sprite(&cuff, "Arrow1", "emoji/point_right", flat(kBulb - Vec2{1.6f, 0}), kHintOrder);
    pointer.transform.set_local_scale({1.6f, 1.6f, 1});
    pointer.transform.set_local_rotation(39.7f);
    pointer.get<SpriteRenderer>()->color.a = 0.0f;
    pointer.add<Animator>().add_state(
        "Bob", {.tracks = {{TrackChannel::Offset,
                            {{0.0f, {0, 0}}, {0.45f, {0.27f, 0.22f}}, {0.9f, {0, 0}}},
                            KeyEase::Smooth}}});
    b.hint(cuff, "CuffHint", "ui/point_down", {0, 1.6f}, 1.8f, {0, -0.5f});
    h.ChecingObjects[0] = cuff.ref();

    // The meter, scale 0 until the cuff is on; its needle follows the readout on its face.
    Object& meter = b.sprite(&room, "Meter", "props/bp_dial", flat(to_canvas(kMeter)), kMeterOrder);
    meter.transform.set_local_scale({0, 0, 0});
    Object& face = meter.create_child("MeterFace");
    face.transform.set_local_position({0, -0.5f, 0});
    const float face_scale = 1.0f / BpCollider::kMeterScale;
    face.transform.set_local_scale({face_scale, face_scale, 1});
    face.transform.set_rect({200, 100});
    face.add<Canvas>().sorting_order = kMeterOrder + 2;
    Object& readout = ui::text(face, "BpReadout", "0", {0, 0}, {140, 64}, 46, palette::kInk);
    h.bprate = readout.get<Text>()->ref<Text>();
    // 0 at the lower left (120 degrees), 120 at the lower right.
    b.sprite(&meter, "Needle", "props/bp_needle", {}, kMeterOrder + 1)
        .add<DialNeedle>(h.bprate, 120.0f, -2.0f);
    h.Meter = meter.ref();
    arm.Meter = meter.ref();
}

void add_thermometer(Builder& b, Object& room, ThermoCollider& mouth, Object& hud) {
    HospitalScene& h = b.hospital;
    Object& holder = b.holder(room, "ThermometerHolder", kThermometerHolder);
    Object& t = b.sprite(&holder, "thermometer", "props/thermometer",
                         flat(kThermometerHolder.local_of(kThermometerInTray)), kInstrumentOrder);
    t.transform.set_local_scale({kCanvas, kCanvas, kCanvas});
    t.tag = "Therma";
    t.add<BoxCollider2D>();
    b.hint(t, "ThermometerHint", "ui/point_down", {0, 1.8f}, 1.15f, {0, -0.35f});
    h.ChecingObjects[1] = t.ref();

    // The readout panel waits below its place, hidden, and slides up while she holds it.
    Object& panel = ui::decor(hud, "ThermoMeter", {225, -37}, {224, 120}, {},
                              b.art.picture("props/thermo_panel"));
    Object& digits = ui::text(panel, "TempReadout", "--", {0, -4}, {160, 80}, 62, palette::kInk);
    panel.set_active(false);
    h.ThermoMeter = panel.ref();
    mouth.ThermoMeter = panel.ref();
    mouth.temprate = digits.get<Text>()->ref<Text>();
    mouth.Mom = h.Mom;
}

// The tube (its holder leaves once it has squeezed), the blob it squeezes out, the belly area
// the blob is rubbed over, and the gel that spreads there.
void add_gel(Builder& b, Object& room, Gelcol& belly, GellColider*& rubbing) {
    HospitalScene& h = b.hospital;
    Object& holder = b.holder(room, "GelObj", kTubeHolder);
    Object& tube = b.sprite(&holder, "Gel", "props/gel_tube",
                            flat(kTubeHolder.local_of(kTubeInTray), 1), kInstrumentOrder);
    tube.transform.set_local_scale({kCanvas, kCanvas, kCanvas});
    tube.tag = "Gel";
    // It waits at her side, just clear of the belly's strip "GelCol": a little wider than its
    // picture, so that any move of it onto the belly meets the strip.
    tube.add<BoxCollider2D>(Vec2{1.1f, 1.4f} * (1.0f / kTubeHolder.scale));
    b.hint(tube, "GelHint", "ui/point_down", {0, 1.7f}, 1.35f, {0, -0.4f});
    h.ChecingObjects[2] = tube.ref();
    belly.GelObj = holder.ref();

    // The spread gel on the belly grows from nothing to its picture's size (scale 80).
    Object& spread =
        b.sprite(&room, "gelend2", "props/gel_blob", flat(to_canvas(kBelly)), kSpreadGelOrder);
    spread.transform.set_local_scale({0, 0, GellColider::kFullScale});
    spread.get<SpriteRenderer>()->color = {1, 1, 1, 0};

    // The blob appears at the tube's cap. The finger takes it anywhere on the belly (its 2D
    // box); its 3D trigger, on once it is out, rubs against the belly area.
    const Holder spot{kTubeCap + Vec2{-0.35f, -0.2f}, 0.6f};
    Object& blob_holder = b.holder(room, "GelSpot", spot);
    Object& blob = b.sprite(&blob_holder, "gel", "props/gel_blob", {}, kBlobOrder);
    blob.transform.set_local_scale({0, 0, 0});
    const float units = spot.scale;  // world units per picture unit at full size
    blob.add<BoxCollider2D>(Vec2{2.2f, 1.7f} * (1.0f / units),
                            (kBelly - spot.world) * (1.0f / units));
    // The rubbing contact: a narrow stripe down the blob's middle (with the area's, half the
    // rub's width), clear of the area while the blob waits at the tube, so a press alone counts
    // nothing.
    const float contact = kGelRub / 4.0f;  // half the width of each, world units
    blob.add<BoxCollider3D>(Vec3{2.0f * contact / units, 1.2f, 1.0f}).is_trigger = true;
    blob.get<BoxCollider3D>()->set_enabled(false);
    blob.add<WashingDrag>().settings.armed_while_held = "gelend";  // the belly area, below
    rubbing = &blob.add<GellColider>();
    belly.Gel1 = blob.ref();

    Object& area = b.scene.create("gelend");
    area.transform.set_position(flat(kBelly));
    auto& area_trigger = area.add<BoxCollider3D>(Vec3{2.0f * contact, 0.8f, 200.0f});
    area_trigger.is_trigger = true;
    area_trigger.set_enabled(false);

    // A hand that rubs to and fro under the belly, as wide and as fast as a child's rub.
    Object& rub = b.sprite(nullptr, "ArrowtoRub", "emoji/point_up", flat(kBelly - Vec2{0, 0.95f}),
                           kHintOrder);
    rub.transform.set_local_scale({0.7f, 0.7f, 1});
    rub.add<Animator>().add_state("Rub", {.tracks = {sway(kGelRub, 2.0f * kStrokeSeconds)}});
    rub.set_active(false);
    belly.ArrowtoRub = rub.ref();
}

// The stand rolls in from the right with the probe in its place beside the belly, the baby's
// picture on its screen and a pointer at the belly.
void add_ultrasound(Builder& b, Object& room, Gelcol& belly) {
    HospitalScene& h = b.hospital;
    Object& holder = b.holder(room, "StandHolder", kStandHolder);
    Object& stand =
        b.sprite(&holder, "Ultrasound", "props/ultrasound", HospitalScene::kStandOut, kStandOrder);
    const float s = kStandScale * kCanvas;
    stand.transform.set_local_scale({s, s, s});
    h.ChecingObjects[3] = stand.ref();
    belly.Machine = stand.ref();
    auto in_stand = [](Vec2 world) { return flat((world - kStand) * (1.0f / kStandScale)); };

    // The screen's inside is x 60..340, y 44..244 of the 400 x 580 picture.
    Object& baby = b.sprite(&stand, "BabyImage", "props/scan_baby", {0, 1.46f, 0}, kStandOrder + 1);
    baby.get<SpriteRenderer>()->color.a = 0.0f;
    Object& beat = b.sprite(&baby, "Heartbeat", "emoji/heart", {1.05f, 0.68f, 0}, kStandOrder + 2);
    beat.transform.set_local_scale({0.35f, 0.35f, 1});
    beat.set_active(false);
    auto& scan = baby.add<Animator>();
    scan.add_state("Scan", {.tracks = {{TrackChannel::Alpha, {{0.0f, {1, 0}}}, KeyEase::Step},
                                       bob(0.05f, 1.6f),
                                       squash({1.3f, 1.3f}, 0.8f, "Heartbeat")},
                            .length = 1.6f});
    scan.set_enabled(false);
    belly.BabyImage = baby.ref();

    Object& probe =
        b.sprite(&stand, "ScannerObj", "props/probe", in_stand(kProbeHome), kProbeOrder);
    probe.transform.set_local_rotation(-45.0f);
    probe.add<BoxCollider2D>();
    // The head's contact, at the bottom of the picture.
    Object& head = probe.create_child("ProbeHead");
    head.transform.set_local_position({0, -0.85f, 0});
    head.tag = "Scanner";
    head.add<BoxCollider2D>(Vec2{kProbeHeadSide, kProbeHeadSide});
    h.Scanner = probe.ref();

    // Over the strip the probe works on, rubbing to and fro as a child's rub (in the stand's
    // units).
    Object& at_belly = b.sprite(&stand, "ArrowForScan", "ui/point_down",
                                in_stand({kBellyBoxCentre.x, kBelly.y + 1.45f}), kHintOrder);
    at_belly.add<Animator>().add_state(
        "Rub", {.tracks = {sway(kScanRub / kStandScale, 2.0f * kStrokeSeconds)}});
    belly.ArrowForScan = at_belly.ref();

    Object& at_probe = b.sprite(nullptr, "ScannerArrow", "ui/point_down",
                                flat(kProbeHome + Vec2{0.15f, 1.0f}), kHintOrder);
    at_probe.add<DownArrowEffect>();
    at_probe.set_active(false);
    h.ScannerArrow = at_probe.ref();
}

// ---- The interface ------------------------------------------------------------------------------

// Four badges for the four examinations, each ticked when done. The mouth's pointer "Arrow2"
// hangs under the first tick: it shows when the blood pressure is done and the thermometer
// comes, and hides once the thermometer is in.
void add_ticks(Builder& b, Object& hud) {
    const char* icons[] = {"props/bp_cuff", "props/thermometer", "props/gel_tube", "props/probe"};
    const Vec2 icon_sizes[] = {{74, 52}, {26, 78}, {42, 78}, {36, 80}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 at{-240.0f + 160.0f * static_cast<float>(i), 338.0f};
        Object& badge = ui::decor(hud, "Step" + std::to_string(i + 1), at, {104, 104},
                                  palette::kWhite, b.art.picture("ui/disc"));
        ui::decor(badge, "Icon", {0, 0}, icon_sizes[i], {}, b.art.picture(icons[i]));
        Object& tick = ui::decor(badge, "Tick" + std::to_string(i + 1), {34, -34}, {58, 58}, {},
                                 b.art.picture("ui/yes"));
        tick.set_active(false);
        b.hospital.Tick[static_cast<std::size_t>(i)] = tick.ref();
        if (i != 0) continue;
        const Vec2 tick_at = at + Vec2{34, -34};
        Object& mouth = ui::decor(tick, "Arrow2", to_canvas(kMouth + Vec2{0.75f, 0}) - tick_at,
                                  {76, 76}, {}, b.art.picture("ui/point_left"));
        mouth.add<LeftArrowEffect>();
    }
}

// A step's bar under the row of steps: its tool's picture and the bar on a white pill, as the
// other games show theirs.
Object& add_bar(Builder& b, Object& hud, const std::string& name, const char* icon,
                Ref<Image>& fill) {
    Object& pill = ui::decor(hud, name, {170, 250}, {400, 72}, palette::kWhite);
    pill.get<Image>()->corner_radius = 36;
    const Vec2 bar_at{30, 0}, bar_size{300, 40};
    ui::decor(pill, name + "Track", bar_at, bar_size, {}, b.art.picture("props/bar_frame"));
    Object& inside =
        ui::decor(pill, name + "Fill", bar_at, bar_size, {}, b.art.picture("props/bar_fill"));
    Image& image = *inside.get<Image>();
    image.fill_method = FillMethod::Horizontal;
    image.set_fill_amount(0.0f);
    Object& picture = ui::decor(pill, name + "Icon", {-155, 0}, {56, 56}, {}, b.art.picture(icon));
    picture.get<Image>()->preserve_aspect = true;
    pill.set_active(false);
    fill = image.ref<Image>();
    return pill;
}

void add_light(Builder& b, Object& hud) {
    HospitalScene& h = b.hospital;
    Object& glow = ui::canvas(b.scene, "RoomLight", kLightOrder);
    ui::decor(glow, "WarmLight", {0, 0}, {1280, 800}, {1.0f, 0.86f, 0.45f, 0.16f});
    Object& halo = ui::decor(glow, "BulbGlow", {-520, 20}, {150, 150}, {1.0f, 0.92f, 0.5f, 0.55f});
    halo.get<Image>()->corner_radius = 75;
    glow.set_active(false);
    h.LightOn = glow.ref();
    ui::decor(hud, "Bulb", {-520, 20}, {70, 70}, {}, b.art.picture("emoji/light_bulb"));
    Object& light_switch = ui::button(hud, "LightSwitch", {-520, -90}, {84, 126}, palette::kWhite,
                                      "", b.art.picture("props/light_switch"));
    ui::on_click(light_switch, h, &HospitalScene::LightOnOff);
}

void add_sounds(Builder& b, GellColider& rubbing) {
    HospitalScene& h = b.hospital;
    Object& sounds = b.scene.create("Sounds");
    h.Bpvoice = add_sound(sounds, "Bpvoice", "voice/checkup_blood_pressure");
    h.Temper = add_sound(sounds, "Temper", "voice/checkup_temperature");
    h.Tubevoice = add_sound(sounds, "Tubevoice", "voice/checkup_gel");
    h.Scannervoice = add_sound(sounds, "Scannervoice", "voice/checkup_scan");
    h.MomSound = add_sound(sounds, "MomSound", "voice/mom_my_baby");
    h.BpPhus = add_sound(sounds, "BpPhus", "sounds/bp_pump");
    rubbing.RubbingSound = add_sound(sounds, "RubbingSound", "sounds/gel_rub");
    add_sound(b.scene, "tickSound", "sounds/thermometer_tick", true);
}

}  // namespace

void hospital_content(Scene& s) {
    auto& hospital = s.create("HospitalController").add<HospitalScene>();
    Builder b{s, s.engine().services().assets(), hospital};
    static_cast<Feedback&>(hospital) = add_feedback_pool(s);

    add_room(b);
    add_mother(b);
    // The room's own units: the instruments' holders live in it.
    Object& room = s.create("CheckupRoom");
    room.transform.set_local_scale({1 / kCanvas, 1 / kCanvas, 1});

    // The three targets on the mother: her free arm, her mouth and her belly.
    auto& arm = b.trigger("BpCollider", kArm, {0.75f, 0.9f}).add<BpCollider>();
    auto& mouth = b.trigger("ThermoColl", kMouth, {0.45f, 0.3f}).add<ThermoCollider>();
    auto& belly = b.trigger("GelCol", kBellyBoxCentre, kBellyBoxSize).add<Gelcol>();
    belly.Mom = hospital.Mom;

    MiniGameHud hud = add_mini_game_hud(s, hospital, kHudOrder);

    GellColider* rubbing = nullptr;
    add_blood_pressure(b, room, arm);
    add_thermometer(b, room, mouth, hud.canvas);
    add_gel(b, room, belly, rubbing);
    add_ultrasound(b, room, belly);
    add_ticks(b, hud.canvas);
    hospital.Barfill = add_bar(b, hud.canvas, "GelBar", "props/gel_tube", rubbing->Bar).ref();
    hospital.Scannerfill = add_bar(b, hud.canvas, "ScanBar", "props/probe", belly.Bar).ref();
    add_light(b, hud.canvas);
    add_sounds(b, *rubbing);
}

}  // namespace nestling
