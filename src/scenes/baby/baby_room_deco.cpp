/*
 * Runs the nursery scene as a chain of timed steps. begin() starts the bin's entry, and from there
 * each ending starts the next: a drop in the bin arms another piece or sends the bin away, a slide
 * that ends arms the next tool, and update() watches the stains' alpha to close the two cleaning
 * steps. The bin and the sticks report back through the controller's `instance`, while the stick
 * count is kept in GameManager. Once the crib is repaired the player's taps take over, each item
 * tap passing through pick() first.
 */
#include "scenes/baby/baby_room_deco.h"

#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
// The empty slot of a stick while the stick is held (8-bit 111, 102, 102).
constexpr Color kSlotGrey{111.0f / 255.0f, 102.0f / 255.0f, 102.0f / 255.0f, 1.0f};

// Where things come and go (local positions, canvas units), and how long they take.
constexpr Vec3 kBinHome{461.0f, -131.0f, 0.0f};
constexpr Vec3 kBinGone{2224.0f, -131.0f, 0.0f};
constexpr Vec3 kMopHome{373.0f, 146.0f, 0.0f};
constexpr Vec3 kMopGone{3643.0f, -16.0f, 0.0f};
constexpr Vec3 kWiperHome{396.0f, 119.0f, 0.0f};
constexpr Vec3 kWiperGone{2662.0f, -16.0f, 0.0f};
// The bin's exit delay of 0.7 s outlasts the 0.5 s shrink of a dropped piece, so the last piece
// has shrunk to nothing before the bin moves.
constexpr float kBinEntry = 0.3f, kBinExit = 0.7f, kBinExitDelay = 0.7f;
constexpr float kToolEntry = 0.3f, kToolExit = 0.6f, kToolExitDelay = 0.4f;
// A piece that touches the bin drops in: from just above its mouth (bin-local units) to inside.
constexpr Vec3 kIntoBinFrom{0.04f, 0.9f, 0.0f};
constexpr Vec3 kIntoBinTo{0.06f, -0.8f, 0.0f};
// The shrink has no delay, so a piece is gone halfway down: at 0.5 s it has fallen for 0.3 s of
// its 0.6 s, to y = 0.9 - 1.7 * 0.5 = 0.05.
constexpr float kDropDelay = 0.2f, kDrop = 0.6f, kShrink = 0.5f;
constexpr int kInBinOrder = 9;
// The category grid scrolls to its end and back to show what it holds.
constexpr Vec3 kGridEnd{1.85f, 374.3504f, 0.0f};
constexpr Vec3 kGridRest{1.85f, -384.0f, 0.0f};
constexpr float kGridScroll = 0.8f;
constexpr float kIndicationDelay = 1.0f;
// A new floor or wall slides in on its layer, then the layer goes back where it waits.
constexpr Vec3 kFloorIn{0.0f, 71.0f, 0.0f};
constexpr Vec3 kFloorWaits{0.0f, -392.0f, 0.0f};
constexpr Vec3 kWallIn{0.0f, 0.0f, 0.0f};
constexpr Vec3 kWallWaits{0.0f, 579.0f, 0.0f};
constexpr float kSlideIn = 0.4f, kSlideBack = 0.1f;
// A crib chosen drops in with a bounce.
constexpr Vec3 kCribDrop{0.0f, -39.0f, 0.0f};
constexpr float kCribBounce = 0.5f;
// The flying toy waits off screen; it flies in 1 s.
constexpr Vec3 kTempWaits{30.0f, 1.0f, 1.0f};
constexpr float kToyFlight = 1.0f;
constexpr Vec3 kBabyArrived{-15.0f, -252.0f, 0.0f};
constexpr float kBabyEntry = 0.7f;

// Positions among an object's children, counted from 0. Reordering the children in the content
// breaks them without a compile error.
constexpr std::size_t kHeadChild = 0, kToolHint = 2, kTrashHint = 0, kStickHint = 0;
constexpr std::size_t kBabyHearts = 2;
// Splits `dirt` in update(): indexes 0 to 2 end the floor step, index 3 and up the window step.
constexpr std::size_t kFloorStains = 3;

// Returns the tween's handle, so the caller can add a delay or a completion callback, or wait for
// it with co_await.
TweenHandle slide(Object& o, Vec3 to, float seconds) {
    return o.engine().tweens().move_local(o, to, seconds).ease(Ease::Linear);
}

float alpha_of(const Ref<Object>& o) {
    if (Object* p = o.get())
        if (auto c = tint_of(*p)) return c->a;
    return 1.0f;  // a stain that is not there keeps its step open (a content error elsewhere)
}

// The picture of an interface image or a sprite, from the catalogue.
void set_picture(Object* o, const std::string& path) {
    // The qualified name picks the kit's function, which takes a picture; this overload takes a
    // path.
    if (o) nestling::set_picture(o, o->engine().services().assets().picture(path));
}

void play_unless_playing(AudioSource* s) {
    if (s && !s->is_playing()) s->play();
}

void stop_if_playing(AudioSource* s) {
    if (s && s->is_playing()) s->stop();
}

// A tool's step begins: it is draggable, its hint shows (hidden while it is held).
void arm_tool(Object& tool) {
    // The drag is added only once the tool has arrived, so the player's hand and the entry slide
    // don't both move it.
    auto& drag = tool.add<BabyRoomDrag>();
    if (Object* hint = child(&tool, kToolHint)) {
        hint->set_active(true);
        drag.settings.hint = hint->ref();
    }
}

// A tool's step ends: it can be neither held nor touch anything again.
void disarm_tool(const Ref<Object>& tool) {
    Object* t = tool.get();
    if (!t) return;
    disarm(*t);
    // The collider that touches the stains sits on the tool's head, not on the tool, so it is
    // switched off separately from the drag.
    switch_collider(child(t, kHeadChild), false);
}

// One touch of a tool on a stain that is still there scrubs it: the tool's particles and sound,
// and the stain lighter by a step, in float (white, as the stain pictures are drawn). False
// when the stain is clean already.
bool scrub(Object& stain, AudioSource* sound, ParticleSystem* particles) {
    const auto c = tint_of(stain);
    if (!c || c->a <= 0.0f) return false;
    if (particles) particles->play();
    play_unless_playing(sound);
    // The result is not clamped: an alpha of 0.1 becomes about -0.1, which is why the tests for a
    // clean stain use <= 0.
    set_tint(stain, {1.0f, 1.0f, 1.0f, c->a - BabyRoomDeco::kStainStep});
    return true;
}

}  // namespace

// --- The controller -----------------------------------------------------------------------------

BabyRoomDeco::BabyRoomDeco() {
    settings.achievement = achievement_keys::kRooms;
    settings.click_on_buttons = false;
    settings.coins_every_frame = true;
}

void BabyRoomDeco::begin() {
    check = false;
    check2 = false;
    UnlockItemsPurchased();
    // StickDrag::placed() compares this shared count with kSticks, so a count left over from an
    // earlier visit would end the crib repair at the wrong stick.
    GameManager::Instance(engine()).Stcikno = 0;
    AdService& ads = engine().services().ads();
    ads.HideBanner();
    ads.ShowInterstitial(kPlacement);
    // Toy places are numbered from 1 and the array from 0, so place 1 fills Pos1. Later flights
    // aim at these copies; a place that is not there leaves its copy at zero.
    Vec3* places[] = {&Pos1, &Pos2, &Pos3, &Pos4};
    for (int k = 1; k <= kToyPlaces; ++k)
        if (Object* p = at_number(PositionArray, k)) *places[k - 1] = p->transform.local_position();
    engine().log().info("BabyRoomDeco Start");
    start_routine(bin_arrives());
}

void BabyRoomDeco::update() {
    // Tests the stains from `from` up to, but not including, `to`. A list that is too short counts
    // as dirty, so lacking stains can't end a step.
    auto clean = [this](std::size_t from, std::size_t to) {
        if (dirt.size() < to) return false;
        for (std::size_t k = from; k < to; ++k)
            if (alpha_of(dirt[k]) > 0.0f) return false;
        return true;
    };
    // The stains stay clean in later updates too; the flag set inside the ending method is what
    // makes each step end once.
    if (!check && clean(0, kFloorStains)) end_floor_step();
    // With exactly three stains clean(3, 3) loops over nothing and returns true, so the size test
    // keeps the window step from ending without window stains.
    if (!check2 && clean(kFloorStains, dirt.size()) && dirt.size() > kFloorStains)
        end_window_step();
    MiniGameController::update();
}

// --- Trash --------------------------------------------------------------------------------------

Routine BabyRoomDeco::bin_arrives() {
    Object* bin = Bin.get();
    if (!bin) co_return;
    co_await slide(*bin, kBinHome, kBinEntry);
    show(TrashAnim, true);
}

void BabyRoomDeco::AddDragOnTrash() {
    // Counts from 1 over a list that begins with the second piece: the first drop makes it 1 and
    // arms the first entry, the fourth makes it 4 and arms the last. The fifth drop calls BinOut()
    // instead.
    ++trashcounter;
    if (trashcounter > static_cast<int>(Trashes.size())) return;
    Object* piece = at_number(Trashes, trashcounter);
    if (!piece) return;
    // A piece needs both: the drag lets the player hold it, the collider lets the bin notice it.
    if (auto* drag = required<TrashDrag>(*piece, "trash drag")) drag->set_enabled(true);
    switch_collider(piece, true);
    show_child(piece, kTrashHint, true);
}

void BabyRoomDeco::BinOut() { start_routine(bin_leaves()); }

Routine BabyRoomDeco::bin_leaves() {
    engine().log().info("basket out");
    engine().step_finished("trash");
    Object* bin = Bin.get();
    if (!bin) co_return;
    // The mop waits for the whole exit, 0.7 s of delay and 0.7 s of travel, so it sets off 1.4 s
    // after the last drop.
    co_await slide(*bin, kBinGone, kBinExit).delay(kBinExitDelay);
    MopCome();
}

// --- Floor and window ---------------------------------------------------------------------------

void BabyRoomDeco::MopCome() { start_routine(mop_arrives()); }

Routine BabyRoomDeco::mop_arrives() {
    Object* mop = Mop.get();
    if (!mop) co_return;
    co_await slide(*mop, kMopHome, kToolEntry);
    arm_tool(*mop);
    // The pointers at the floor stains show with the mop that cleans them.
    for (const char* arrow : {"Arrow1", "Arrow2", "Arrow3"})
        tint(engine().find(arrow), kOpaqueWhite);
}

void BabyRoomDeco::end_floor_step() {
    // Disarmed before the exit starts, so the mop can't be dragged or scrub anything on its way
    // out, even if it is held right now.
    disarm_tool(Mop);
    MopBack();
    for (const char* arrow : {"Arrow1", "Arrow2", "Arrow3"})
        tint(engine().find(arrow), kClearWhite);
    stop_if_playing(scene_sound(engine(), "rubingSound"));
    check = true;
}

void BabyRoomDeco::MopBack() {
    show_child(Mop.get(), kToolHint, false);
    engine().step_finished("floor");
    start_routine(mop_leaves());
}

Routine BabyRoomDeco::mop_leaves() {
    Object* mop = Mop.get();
    if (!mop) co_return;
    co_await slide(*mop, kMopGone, kToolExit).delay(kToolExitDelay);
    step_effects();
    // The mop needs 0.4 s of delay and 0.6 s of travel to go, and the wiper 0.3 s to come, so the
    // wiper can be held 1.3 s after the floor step ends.
    Object* wiper = Wiper.get();
    if (!wiper) co_return;
    co_await slide(*wiper, kWiperHome, kToolEntry);
    arm_tool(*wiper);
    for (const char* arrow : {"Arrow4", "Arrow5"}) tint(engine().find(arrow), kOpaqueWhite);
}

void BabyRoomDeco::end_window_step() {
    disarm_tool(Wiper);
    WiperBack();
    for (const char* arrow : {"Arrow4", "Arrow5"}) tint(engine().find(arrow), kClearWhite);
    stop_if_playing(scene_sound(engine(), "rubingSound"));
    check2 = true;
}

void BabyRoomDeco::WiperBack() {
    // The effects play at once here, whereas after the floor they wait until the mop has gone.
    step_effects();
    show_child(Wiper.get(), kToolHint, false);
    engine().step_finished("window");
    start_routine(wiper_leaves());
}

Routine BabyRoomDeco::wiper_leaves() {
    Object* wiper = Wiper.get();
    if (!wiper) co_return;
    // The crib pop-up opens only when the wiper is out of the way, 1.0 s after the window step
    // ends.
    co_await slide(*wiper, kWiperGone, kToolExit).delay(kToolExitDelay);
    CribBroken();
}

// --- The crib -----------------------------------------------------------------------------------

void BabyRoomDeco::CribBroken() {
    show(PopUpCrib, true);
    SticksDrag();
    engine().step_finished("crib_broken");
}

void BabyRoomDeco::SticksDrag() {
    // The first call comes from CribBroken() and the later ones from StickDrag::placed(), so the
    // counter names the stick to arm: 1 when the pop-up opens, then 2 and 3 after the first and
    // second snaps.
    ++cribno;
    if (cribno > kSticks) {
        engine().log().info("done");
        return;
    }
    Object* stick = at_number(Sticks, cribno);
    if (!stick) return;
    if (auto* drag = required<StickDrag>(*stick, "stick drag")) drag->set_enabled(true);
    switch_collider(stick, true);
    show_child(stick, kStickHint, true);
}

void BabyRoomDeco::AfterCrib() {
    set_picture(RepairedCrib.get(), "bag/front");
    show(PopUpCrib, false);
    show(GRid, true);
    engine().step_finished("crib");
    // The grid is shown before this starts, as the scroll is there to be seen. The pointer at the
    // grid follows after both ways, 1.6 s in all.
    start_routine(grid_shows_itself());
}

Routine BabyRoomDeco::grid_shows_itself() {
    Object* content = GridCon.get();
    if (!content) co_return;
    co_await slide(*content, kGridEnd, kGridScroll);
    co_await slide(*content, kGridRest, kGridScroll);
    show(ArrowMain, true);
}

// --- Decorating ---------------------------------------------------------------------------------

void BabyRoomDeco::GridEnter(int i) {
    // Lists and highlights all go off before the chosen ones go on, so there is no need to
    // remember which category was open, and opening the same one again works too.
    for (const Ref<Object>& list : Scrollers) show(list, false);
    switch_images(Gridshine, false);
    TaskPlay();
    switch_image(at_number(Gridshine, i), true);
    // A number without a list is logged, but the frame and Next still show below.
    if (Object* list = at_number(Scrollers, i))
        list->set_active(true);
    else
        engine().log().content_error("there is no item list " + std::to_string(i));
    show(Scroller, true);
    show(Next, true);
    show(ArrowMain, false);
    // The pointer at the list comes a second after the list; pick() hides it when an item is
    // tapped.
    invoke_after(kIndicationDelay, [this] { Indicationtrue(); });
}

void BabyRoomDeco::Indicationtrue() { show(ArrowSub, true); }

void BabyRoomDeco::pick(const std::vector<Ref<Object>>& shines, int i) {
    // All off, then one on: no record of the item lit before is needed.
    switch_images(shines, false);
    switch_image(at_number(shines, i), true);
    step_effects();
    show(ArrowSub, false);
}

void BabyRoomDeco::FloorChange(int i) {
    pick(FLoorshine, i);
    // Item 2, for example, puts "floor/2" on the layer, which slides to y 71 and later returns to
    // y -392.
    slide_in(Floor2, Floors, "floor/" + std::to_string(i), kFloorIn, kFloorWaits);
}

void BabyRoomDeco::WallsChange(int i) {
    pick(Wallshine, i);
    slide_in(Wall2, Walls, "wall/" + std::to_string(i), kWallIn, kWallWaits);
}

// The layer's child 0 shows the new picture as the layer slides in; at the end the room's own
// piece takes it and the layer, its picture hidden, goes back where it waits.
void BabyRoomDeco::slide_in(const Ref<Object>& layer, const Ref<Object>& piece,
                            const std::string& path, Vec3 in, Vec3 waits) {
    Object* l = layer.get();
    Object* incoming = child(l, 0);
    if (!incoming) return;
    set_picture(incoming, path);
    tint(incoming, kOpaqueWhite);
    // The callback runs after this method has returned, so it holds copies: `layer`, `piece` and
    // `path` are references, and the callers pass a temporary string as `path`.
    slide(*l, in, kSlideIn).on_complete([layer, piece, shown = incoming->ref(), path, waits] {
        set_alpha(shown.get(), 0.0f);
        set_picture(piece.get(), path);
        if (Object* o = layer.get()) o->engine().tweens().move_local(*o, waits, kSlideBack);
    });
}

void BabyRoomDeco::CarpetsChange(int i) {
    pick(Matshine, i);
    Object* mat = Mat.get();
    if (!mat) return;
    mat->set_active(true);
    // Restarted on each tap, so a second carpet plays the animation from its beginning as the
    // first did.
    if (auto* anim = required<Animator>(*mat, "animator")) anim->restart("CarpetBabyroom");
    set_picture(mat, "carpet/" + std::to_string(i));
}

void BabyRoomDeco::CurtainsChange(int i) {
    pick(Curtainshine, i);
    Object* back = Curtains.get();
    if (!back) return;
    back->set_active(true);
    // One item is two pictures: item 3 puts "curtain/back3" on the back and "curtain/curtain3" on
    // its child 0.
    set_picture(back, "curtain/back" + std::to_string(i));
    set_picture(child(back, 0), "curtain/curtain" + std::to_string(i));
}

void BabyRoomDeco::CribDecorationsChange(int i) {
    pick(Hangingshine, i);
    Object* mobile = Hangings.get();
    if (!mobile) return;
    mobile->set_active(true);
    set_picture(mobile, "wind_bell/" + std::to_string(i));
    if (auto* anim = required<Animator>(*mobile, "animator")) {
        anim->set_enabled(true);
        anim->restart(anim->default_state);
    }
}

void BabyRoomDeco::CribChange(int i) {
    pick(Cribshine, i);
    // The cribs stand in for one another, so they are all hidden before the chosen one is shown.
    for (const Ref<Object>& crib : Cribs) show(crib, false);
    Object* crib = at_number(Cribs, i);
    if (!crib) return;
    crib->set_active(true);
    // The callbacks hold a Ref instead of the pointer, as the crib may be gone when the first
    // bounce ends.
    Ref<Object> c = crib->ref();
    engine()
        .tweens()
        .move_local(*crib, kCribDrop, kCribBounce)
        .ease(Ease::OutBounce)
        .on_complete([c] {
            // The second half brings the crib from y -39 back to its local origin, so the whole
            // move lasts 1.0 s.
            if (Object* o = c.get())
                o->engine().tweens().move_local(*o, {0, 0, 0}, kCribBounce).ease(Ease::OutBounce);
        });
}

void BabyRoomDeco::ToysClick(int i) {
    pick(toyshine, i);
    // Goes round the places: 0 gives 1, 1 gives 2, and 4 gives 1 again, so a fifth toy replaces
    // the first.
    PCounter = PCounter % kToyPlaces + 1;
    const Vec3 places[] = {Pos1, Pos2, Pos3, Pos4};
    Pos = places[PCounter - 1];
    // Place and target are passed by value, because the next tap overwrites PCounter and Pos while
    // this toy may still be in the air.
    start_routine(toy_flies(PCounter, Pos, i));
}

// The toy flies to its place (the place's local position, taken as a world position: the toy
// places lie under an unmoved, unscaled parent) and stays there.
Routine BabyRoomDeco::toy_flies(int place, Vec3 to, int toy) {
    Object* temp = engine().find("temp");
    if (!temp) co_return;
    const std::string path = "toysDeco/" + std::to_string(toy);
    set_picture(temp, path);
    co_await engine().tweens().move(*temp, to, kToyFlight);
    // The flying toy is only a carrier: on arrival the place takes the same picture and turns
    // opaque, and `temp` goes back off screen for the next toy.
    if (Object* spot = at_number(PositionArray, place)) {
        set_picture(spot, path);
        tint(spot, kOpaqueWhite);
    }
    temp->transform.set_local_position(kTempWaits);
}

void BabyRoomDeco::Blocks(int i) {
    pick(Alphashine, i);
    if (BLocks.empty()) return;
    // The place is drawn at random, so two taps can land on the same one, and the later letter
    // then replaces the earlier.
    const int k = engine().random().range(0, static_cast<int>(BLocks.size()));
    Object* block = BLocks[static_cast<std::size_t>(k)].get();
    set_picture(block, "alphat_toy/" + std::to_string(i));
    tint(block, kOpaqueWhite);
}

// --- The end ------------------------------------------------------------------------------------

void BabyRoomDeco::NextBtn() {
    // Presses are counted, not arrivals: the second press loads the hub even while the baby is
    // still sliding in.
    ++NextCount;
    if (NextCount == 1)
        start_routine(baby_arrives());
    else if (NextCount == 2)
        engine().scenes().load(kHub);
}

Routine BabyRoomDeco::baby_arrives() {
    Object* baby = Baby.get();
    if (!baby) co_return;
    // The hearts, the ad and the finish report all wait for this slide. Without a baby object the
    // routine has already ended, and the room is not reported as finished.
    co_await slide(*baby, kBabyArrived, kBabyEntry);
    show_child(baby, kBabyHearts, true);
    engine().services().ads().ShowInterstitial(kPlacement);
    report_finished();  // the room is done; it pays no board
    engine().step_finished("baby");
}

void BabyRoomDeco::ShareScreenGame() {
    SoundsPlay();
    engine().services().device().share_screenshot();
}

void BabyRoomDeco::CrossUnlock() { show(UnlockPanel, false); }
void BabyRoomDeco::CrossVideo() { show(VideoPanel, false); }

// --- The draggables -----------------------------------------------------------------------------

void BabyRoomDrag::released() {
    // The mop shares this class, so the name tells the two apart; releasing the mop stops no sound
    // here.
    if (object().name == "wiper") stop_if_playing(scene_sound(engine(), "WiperSound"));
}

StickDrag::StickDrag() {
    settings.press_sound = "";
    settings.pause_tweens = false;
    settings.offset_from = OffsetFrom::WorldPosition;
    slot_ghost = kSlotGrey;
    raise_slot = false;
}

void StickDrag::start() {
    SnapToSlotDrag::start();
    value1 = 0.1f;
    x = 0;
}

void StickDrag::pressed() { show_child(&object(), kStickHint, false); }

void StickDrag::released() { show_child(&object(), kStickHint, true); }

void StickDrag::follow(Vec3 p) { follow_flat(p); }

void StickDrag::placed(Object&) {
    BabyRoomDeco* room = BabyRoomDeco::instance.get();
    if (!room) return;
    room->AppreciationPlay();
    room->TaskPlay();
    GameManager& gm = GameManager::Instance(engine());
    // Each stick is its own object, so the count lives in GameManager. The first snap makes it 1
    // and the second 2, and each arms the next stick; the third makes it 3, equal to kSticks, and
    // goes on to AfterCrib().
    if (++gm.Stcikno != BabyRoomDeco::kSticks) {
        room->SticksDrag();
        return;
    }
    engine().log().info("DoneCrib");
    room->AppreciationPlay();
    room->TaskPlay();
    room->ParticlesPlay();
    room->AfterCrib();
}

// --- The drop targets ---------------------------------------------------------------------------

void Bincoll::hit(Collider& other) {
    engine().log().info("trash collide");
    if (AudioSource* s = scene_sound(engine(), "trashsound")) s->play();
    Object& piece = other.object();
    // The piece is disarmed first, so that a drag still under way doesn't compete with the tweens
    // below.
    disarm(piece);
    set_sorting_order(piece, kInBinOrder);
    // The parent is set before the position because both ends of the drop are measured from the
    // bin.
    piece.set_parent(&object());
    piece.transform.set_local_position(kIntoBinFrom);
    Tweens& tweens = engine().tweens();
    tweens.move_local(piece, kIntoBinTo, kDrop).delay(kDropDelay).ease(Ease::Linear);
    tweens.scale_local(piece, {0, 0, 0}, kShrink).ease(Ease::Linear);
    if (piece.name.find("t1") == std::string::npos) show_child(&piece, kTrashHint, false);
    // Drops one to four ask for the next piece; the fifth sets the count back to 0 and sends the
    // bin away.
    ++counter;
    BabyRoomDeco* room = BabyRoomDeco::instance.get();
    if (counter < BabyRoomDeco::kTrash) {
        if (room) room->AddDragOnTrash();
        return;
    }
    counter = 0;
    if (room) room->BinOut();
}

void CleanerCollider::hit(Collider& other) {
    engine().log().info("CleanerCollider collide");
    Object& stain = other.object();
    AudioSource* rubbing = scene_sound(engine(), "rubingSound");
    // The touch that takes a stain to 0 or below still returns here. What follows runs on a later
    // touch, which finds the stain clean already.
    if (scrub(stain, rubbing, DustP.get())) return;
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        Object* d = engine().find("d" + n);
        // Stain and pointer share a number, so a clean d2 hides Arrow2. A stain without a tint
        // counts as clean here, while alpha_of() counts it as dirty.
        if (d && tint_of(*d).value_or(kClearWhite).a <= 0.0f)
            tint(engine().find("Arrow" + n), kClearWhite);
    }
    // Only the collider goes off, so the stain reports no more touches. The object must stay:
    // update() still reads its alpha, and a missing stain would count as dirty.
    other.set_enabled(false);
    stop_if_playing(rubbing);
}

void wipercol::hit(Collider& other) {
    engine().log().info("wipercol collide");
    Object& stain = other.object();
    AudioSource* wiping = scene_sound(engine(), "WiperSound");
    if (scrub(stain, wiping, Water.get())) return;
    // The water is stopped here explicitly, on the first touch that finds the stain clean.
    if (ParticleSystem* water = Water.get()) water->stop();
    other.set_enabled(false);
    stop_if_playing(wiping);
}

}  // namespace nestling
