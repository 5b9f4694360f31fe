/*
 * Runs the bath as a chain of drop callbacks and routines: a tool becomes draggable, and the drop
 * target on it counts contacts until its step is done. The magnifier, shower and towel targets
 * call the controller through BabyBath::instance, while the soap target only raises Soapcounter in
 * the GameManager, which update() polls. When the soap, shower or towel step ends, the tool is
 * disarmed, and a routine slides it away and starts the next step once the slide is over. The
 * chain hangs on these routines: if a tool is missing, its routine returns early and the next step
 * does not start.
 */
#include "scenes/baby/baby_bath.h"

#include <string>

#include "kit/appearance.h"
#include "kit/draggable.h"
#include "kit/refs.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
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
#include "scenes/baby/bath_drag.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

// Where the tools go (local positions, canvas units), and how long they take.
constexpr Vec3 kMagnifierHome{418.0f, 17.0f, 0.0f};
constexpr Vec3 kMagnifierGone{1111.0f, -77.0f, 1.0f};
constexpr Vec3 kSoapHome{349.0f, 173.0f, 0.0f};
constexpr Vec3 kSoapGone{-1791.0f, 0.0f, 1.0f};
constexpr Vec3 kTowelHome{302.0f, 113.0f, 0.0f};
constexpr Vec3 kTowelGone{-1064.0f, -12.0f, 1.0f};
constexpr Vec3 kToysShown{12.0f, 494.0f, 0.0f};
constexpr Vec3 kToysRest{12.0f, -482.1f, 0.0f};
constexpr Vec3 kRightSnap{222.0f, -77.0f, 0.0f};
constexpr Vec3 kLeftSnap{-206.0f, -77.0f, 0.0f};
constexpr float kToolExit = 1.0f;
constexpr float kSoapEntry = 0.5f;
constexpr float kTowelEntry = 0.4f;
constexpr float kToysScroll = 0.8f;
constexpr float kGermShrink = 0.4f;
constexpr float kPopShrinkDelay = 0.5f;

// Positions among the tool's children, so reordering the children in the content would show or
// hide the wrong object.
constexpr std::size_t kSoapHint = 2, kShowerHint = 1, kTowelHint = 0, kMagnifierHint = 0;

// Looks an entry up by its number counted from 1, so 1 gives entry 0. The range is checked while
// num is still signed; 0, a negative number, one past the end or an empty list gives null.
template <class T>
T* tool(const std::vector<Ref<T>>& from, int num) {
    if (num < 1 || num > static_cast<int>(from.size())) return nullptr;
    return from[static_cast<std::size_t>(num - 1)].get();
}

// A straight move at an even pace, the way every tool comes and goes.
TweenHandle slide(Object& o, Vec3 to, float seconds) {
    return o.engine().tweens().move_local(o, to, seconds).ease(Ease::Linear);
}

// A tool's step begins: its hint shows, hidden while the tool is held.
void add_tool_drag(Object& tool, std::size_t hint) {
    // The behaviour is added only now, so the tool cannot be dragged before its step. Without the
    // hint child the drag still works, just with no hint set.
    auto& drag = tool.add<BathDrag>();
    if (Object* h = child(&tool, hint)) {
        h->set_active(true);
        drag.settings.hint = h->ref();
    }
}

// Leaves a running sound alone, so quick repeated overlaps do not start it over.
void play_unless_playing(AudioSource* s) {
    if (s && !s->is_playing()) s->play();
}

void stop_if_playing(AudioSource* s) {
    if (s && s->is_playing()) s->stop();
}

// Sets the overlay and its child 0 to white, each at its own alpha plus `step` (in float: the
// step counts of the shower and the towel depend on it).
void wet_by(Object& drops, float step) {
    // Each of the two keeps its own alpha, so they stay level only if they start level. The child
    // may be absent and is then skipped.
    for (Object* o : {&drops, drops.child(0)}) {
        if (!o) continue;
        if (auto* s = required<SpriteRenderer>(*o, "sprite"))
            s->color = {1.0f, 1.0f, 1.0f, s->color.a + step};
    }
}

}  // namespace

// --- The controller -----------------------------------------------------------------------------

BabyBath::BabyBath() {
    settings.next_opens_board = true;
    settings.click_on_buttons = false;
    settings.coins_every_frame = true;
}

void BabyBath::begin() {
    engine().services().ads().HideBanner();
    germscounter = 0;
    count = 0.0f;
    check = false;
    totalsoap = kSoapPatches;
    totalshower = 1.0f;
    // The count lives in the GameManager, not in this controller. A 38 left from an earlier visit
    // would end the soap step in the first update.
    GameManager::Instance(engine()).Soapcounter = 0;
    play_state(Baby, "babygerms");
    start_routine(magnifier_arrives());
    UnlockItemsPurchased();
    start_routine(BabyTalk());
}

void BabyBath::update() {
    // Soapcounter stays at 38 after the step, so `check` is what keeps this from ending the step
    // again in the next frame.
    if (GameManager::Instance(engine()).Soapcounter >= static_cast<int>(kSoapPatches) && !check)
        end_soap_step();
    MiniGameController::update();
}

Routine BabyBath::BabyTalk() {
    for (;;) {
        co_await wait(kBabyTalkFirstWait);
        babysoundsPlay();
        // This 6 s wait and the 1 s at the top of the loop make the 7 s gap, so sounds come at
        // about 1, 8 and 15 s.
        co_await wait(kBabyTalkPause);
    }
}

Object* BabyBath::soap_tool() const { return tool(Objects, 1); }
Object* BabyBath::shower_tool() const { return tool(Objects, 2); }
Object* BabyBath::towel_tool() const { return tool(Objects, 3); }

void BabyBath::babysoundsPlay() {
    if (babsounds.empty()) return;
    // The result is used directly as an index, which relies on range() leaving out its upper
    // bound; the return above keeps an empty list from getting here.
    const int i = engine().random().range(0, static_cast<int>(babsounds.size()));
    if (AudioSource* s = babsounds[static_cast<std::size_t>(i)].get()) s->play();
}

void BabyBath::purchase_sound() { SoundsPlay(); }

// --- Germs --------------------------------------------------------------------------------------

void BabyBath::GermsOpen() {
    TaskPlay();
    // The magnifier is made transparent, not inactive, and stays where it is under the pop-up
    // until the last germ sends it off.
    tint(Magnifire.get(), kClearWhite);
    show(GermsPop, true);
}

// Handles one germ tap. The pointers are hidden on each call, though only the first has a visible
// effect, and the lines after the count check belong to the last germ alone.
void BabyBath::GermsKilling(int num) {
    show(Indi1, false);
    show(Indi2, false);
    show(ArrowsForGerms, false);
    ++germscounter;
    if (AudioSource* s = KilGerms.get()) s->play();
    if (Button* germ = tool(germs, num)) {
        germ->interactable = false;  // each germ counts once
        engine().tweens().scale_local(germ->object(), {0, 0, 0}, kGermShrink).ease(Ease::Linear);
    } else {
        engine().log().content_error("there is no germ " + std::to_string(num));
    }
    // The cast comes before the division, which would otherwise be done in integers and give 0
    // until the last germ: 3 of 5 gives 0.6.
    BarFill = static_cast<float>(germscounter) / static_cast<float>(kGerms);
    set_fill(Bar, BarFill);
    engine().services().device().vibrate_ms(kGermVibrateMs);
    // Testing for equality lets the ending below run for the fifth count only.
    if (germscounter != kGerms) return;

    play_state(Baby, "babydile");
    if (Object* m = Magnifire.get())
        engine().tweens().move_local(*m, kMagnifierGone, kToolExit).ease(Ease::Linear);
    engine().log().info("Done");
    // The 0.5 s delay is longer than the 0.4 s shrink of the last germ, so that germ is gone
    // before the pop-up begins to close.
    if (Object* pop = GermsPop.get())
        engine()
            .tweens()
            .scale_local(*pop, {0, 0, 0}, kGermShrink)
            .delay(kPopShrinkDelay)
            .ease(Ease::OutBack);
    // The soap is not made to wait for the magnifier: it needs 0.5 s to come in while the
    // magnifier takes 1 s to leave.
    ObjectBtn(1);
    step_effects();
    babysoundsPlay();
    engine().step_finished("germs");
}

// --- The tools arrive ---------------------------------------------------------------------------

void BabyBath::ObjectBtn(int num) {
    TaskPlay();
    // The shower has no number here, since ShowerTime() begins its step when the soap has left. A
    // number other than 1 to 3 only plays the task effect.
    if (num == 1) {
        start_routine(soap_arrives());
    } else if (num == 2) {
        show(TowelBar, true);
        start_routine(towel_arrives());
    } else if (num == 3) {
        show(Toys, true);
        start_routine(toys_show_themselves());
    }
}

// A tween completes only while its object lives, so each tool is there when these go on.

Routine BabyBath::magnifier_arrives() {
    Object* magnifier = Magnifire.get();
    if (!magnifier) co_return;
    co_await slide(*magnifier, kMagnifierHome, kToolExit);
    // Added after the slide, so the player cannot pick the magnifier up while the tween is still
    // moving it.
    add_tool_drag(*magnifier, kMagnifierHint);
}

Routine BabyBath::soap_arrives() {
    Object* soap = soap_tool();
    if (!soap) co_return;
    // Made opaque before the slide, so that the soap is visible on its way in.
    tint(soap, kOpaqueWhite);
    co_await slide(*soap, kSoapHome, kSoapEntry);
    show(SoapBar, true);
    add_tool_drag(*soap, kSoapHint);
}

Routine BabyBath::towel_arrives() {
    Object* towel = towel_tool();
    if (!towel) co_return;
    tint(towel, kOpaqueWhite);
    co_await slide(*towel, kTowelHome, kTowelEntry);
    add_tool_drag(*towel, kTowelHint);
    // ShowerCollider switched this collider off when the rinse ended. The towel needs it again to
    // register overlaps, and it comes on only when the towel can be dragged.
    switch_collider(Drops.get(), true);
}

// The grid scrolls up and down once to show what it holds.
Routine BabyBath::toys_show_themselves() {
    Object* content = ToysContent.get();
    if (!content) co_return;
    co_await slide(*content, kToysShown, kToysScroll);
    // Not awaited, because nothing follows: the routine ends while the grid is still scrolling
    // back.
    slide(*content, kToysRest, kToysScroll);
}

void BabyBath::TowelTime() { ObjectBtn(2); }

// --- Soap ---------------------------------------------------------------------------------------

void BabyBath::end_soap_step() {
    if (Object* soap = soap_tool()) {
        // The soap loses its drag and collider before soap_leaves() moves it, so the player's
        // finger does not compete with the slide.
        disarm(*soap);
        show_child(soap, kSoapHint, false);
    }
    if (Object* bubbles = engine().find("SoapBuble"))
        if (auto* p = required<ParticleSystem>(*bubbles, "particle effect")) p->stop();
    if (AudioSource* s = scene_sound(engine(), "Soapsound")) s->stop();
    show(soapmask, false);
    engine().log().info("soap Done");
    SoapBack();
    // Set in the same call that found the count full, so the next update() already sees the step
    // as ended.
    check = true;
}

// Closes the soap step on screen and hands over to soap_leaves(), which starts the shower.
void BabyBath::SoapBack() {
    Object* soap = soap_tool();
    show_child(soap, kSoapHint, false);
    step_effects();
    show(SoapBar, false);
    engine().step_finished("soap");
    start_routine(soap_leaves());
}

Routine BabyBath::soap_leaves() {
    Object* soap = soap_tool();
    if (!soap) co_return;
    co_await slide(*soap, kSoapGone, kToolExit);
    // Reached only after the soap has slid out, so the shower cannot be taken while the soap is
    // still on its way.
    ShowerTime();
}

// --- Shower -------------------------------------------------------------------------------------

void BabyBath::ShowerTime() {
    show(ShowerBar, true);
    Object* shower = shower_tool();
    if (!shower) return;
    // Unlike the soap and the towel, the shower does not slide in; it becomes draggable where it
    // hangs. It gets a ShowerDrag in place of the BathDrag that add_tool_drag() gives the others.
    auto& drag = shower->add<ShowerDrag>();
    if (Object* hint = child(shower, kShowerHint)) drag.settings.hint = hint->ref();
    drag.settings.raise_order = true;  // from its rest order, taken on start
    drag.settings.held_order = ShowerDrag::kShowerHeldOrder;
    // The collider is off until this step, which keeps the shower from meeting the drops overlay
    // earlier.
    switch_collider(shower, true);
    show_child(shower, kShowerHint, true);
}

// Called by ShowerCollider after it has disarmed the shower. The towel follows only when
// shower_parks() has brought the shower to its hook.
void BabyBath::ShowerBack() {
    step_effects();
    show(ShowerBar, false);
    babysoundsPlay();
    Object* shower = shower_tool();
    show_child(shower, kShowerHint, false);
    play_state(Baby, "babyshower");
    engine().step_finished("shower");
    start_routine(shower_parks());
}

Routine BabyBath::shower_parks() {
    Object* shower = shower_tool();
    if (!shower) co_return;
    co_await slide(*shower, kShowerParked, kToolExit);
    // The step ends on an overlap, when the shower may still be held at order 200 and its drag has
    // just been disarmed, so the rest order 6 is set here explicitly.
    set_sorting_order(*shower, ShowerDrag::kShowerRestOrder);
    ObjectBtn(2);
}

// --- Towel --------------------------------------------------------------------------------------

void BabyBath::TowelBack() {
    Object* towel = towel_tool();
    show_child(towel, kTowelHint, false);
    step_effects();
    show(TowelBar, false);
    play_state(Baby, "babydile");
    engine().step_finished("towel");
    start_routine(towel_leaves());
}

Routine BabyBath::towel_leaves() {
    Object* towel = towel_tool();
    if (!towel) co_return;
    co_await slide(*towel, kTowelGone, kToolExit);
    ObjectBtn(3);
}

// --- Toys and the end ---------------------------------------------------------------------------

void BabyBath::ToysOn(int num) {
    ++Toycount;
    TaskPlay();
    babysoundsPlay();
    play_state(Baby, "babyshower");
    if (Button* b = tool(Toybtn, num)) {
        // A used button takes no more taps, so a toy counts once and the eighth count means eight
        // different toys.
        b->interactable = false;
        // The image that marks a toy as used sits two levels above its button, so moving the
        // button in the hierarchy breaks the mark.
        Object* holder = b->object().parent();
        Object* cell = holder ? holder->parent() : nullptr;
        if (cell) {
            if (auto* used = required<Image>(*cell, "image")) used->set_enabled(true);
        } else {
            engine().log().content_error("toy button " + std::to_string(num) +
                                         " has no grandparent");
        }
    }
    if (Object* toy = tool(toys, num))
        toy->set_active(true);
    else
        engine().log().content_error("there is no toy " + std::to_string(num));
    show(NextBtntrue, true);
    show(ArrowToyGrid, false);
    // Equality opens the board on the eighth toy only; before that the player can leave with Next,
    // shown above.
    if (Toycount == kToys) StarsCome();
}

void BabyBath::StarsCome() {
    show(Grid, false);
    show(NotEnoughPanel, false);
    open_board();
    engine().step_finished("toys");
}

void BabyBath::board_opened() { engine().step_finished("toys"); }

void BabyBath::LockedBrasletIndex(int num) { counterBtn = num; }

void BabyBath::CrossUnlock() { show(UnlockPanel, false); }

void BabyBath::Crossvideo() { show(VideoPanel, false); }

// --- The shower's draggable ---------------------------------------------------------------------

ShowerDrag::ShowerDrag() {
    settings.press_sound = "";
    // Off by default; ShowerTime() turns it on for the bath's shower.
    settings.raise_order = false;
}

// The pointer point lies on the camera plane (z 0), so the world depth is the offset's.
void ShowerDrag::follow(Vec3 p) {
    Transform& t = object().transform;
    t.set_position({p.x, p.y, offset.z});
    // Setting the world position also changes the local one, so the local z can be flattened only
    // afterwards. The event is raised last, when the position is final.
    Vec3 local = t.local_position();
    local.z = 0.0f;
    t.set_local_position(local);
    engine().log().info("x positio " + std::to_string(t.position().x));
    ActionMoveEvent.raise();
}

// --- The drop targets ---------------------------------------------------------------------------

void scanner::hit(Collider& area) {
    engine().log().info("scanner collide");
    Object& magnifier = object();
    area.destroy();
    // The drag goes first, so the snap below is not overwritten by a finger that is still moving.
    // An area with neither of the two names leaves the magnifier where it touched.
    disarm(magnifier);
    show_child(&magnifier, kMagnifierHint, false);
    const std::string& name = area.object().name;
    if (name == "rightbtn")
        magnifier.transform.set_local_position(kRightSnap);
    else if (name == "leftbtn")
        magnifier.transform.set_local_position(kLeftSnap);
    if (BabyBath* bath = BabyBath::instance.get()) bath->GermsOpen();
}

void RazorCollider::hit(Collider& patch) {
    engine().log().info("Soap collide");
    play_state(Baby, "babysoap");
    if (AudioSource* s = scene_sound(engine(), "Soapsound")) s->play();
    // The effect is started only if it is not running, so going quickly from patch to patch does
    // not restart the bubbles.
    if (Object* bubbles = engine().find("SoapBuble"))
        if (auto* p = required<ParticleSystem>(*bubbles, "particle effect"); p && !p->is_playing())
            p->play();
    Object& foam = patch.object();
    if (auto* mask = required<SpriteMask>(foam, "sprite mask")) mask->set_enabled(false);
    patch.set_enabled(false);  // each patch counts once
    GameManager& gm = GameManager::Instance(engine());
    // The patch is only counted here; BabyBath::update() ends the step when it sees the count
    // reach 38. The bar shows the share done, so 19 patches give 19 / 38 = 0.5.
    ++gm.Soapcounter;
    if (BabyBath* bath = BabyBath::instance.get()) {
        bath->SoapFill = static_cast<float>(gm.Soapcounter) / bath->totalsoap;
        set_fill(bath->BarSoap, bath->SoapFill);
    }
    engine().log().info("soap Counter is " + std::to_string(gm.Soapcounter));
}

void ShowerCollider::hit(Collider& drops) {
    engine().log().info("Shower collide");
    Object& overlay = drops.object();
    auto* sprite = required<SpriteRenderer>(overlay, "sprite");
    if (!sprite) return;
    AudioSource* sound = scene_sound(engine(), "ShowerSound");
    // The alpha is tested before it is raised, so the overlap that brings it from 0.8 to 1 still
    // counts as wetting, and the next one takes the path below.
    if (sprite->color.a < 1.0f) {
        if (ParticleSystem* water = WaterP.get()) water->play();
        play_unless_playing(sound);
        ++counter;
        engine().log().info("counter " + std::to_string(counter));
        wet_by(overlay, kWetStep);
        if (Object* b = bubles.get()) {
            // The second bubble picture may be absent, hence the null test inside the loop.
            for (Object* o : {b, b->child(0)})
                if (auto* s = o ? required<SpriteRenderer>(*o, "sprite") : nullptr)
                    engine().tweens().color(*s, kClearWhite, kBubblesFade);
        }
        if (BabyBath* bath = BabyBath::instance.get()) add_fill(bath->BarShower, kWetStep);
        return;
    }
    // The overlay's collider goes off so that no further overlap can end the step twice;
    // towel_arrives() switches it on again.
    drops.set_enabled(false);
    // Disarmed before ShowerBack(), which starts the slide to the hook.
    disarm(object());
    if (BabyBath* bath = BabyBath::instance.get()) bath->ShowerBack();
    stop_if_playing(sound);
}

void TowelCollider::hit(Collider& drops) {
    engine().log().info("Towel collide");
    Object& overlay = drops.object();
    auto* sprite = required<SpriteRenderer>(overlay, "sprite");
    if (!sprite) return;
    AudioSource* sound = scene_sound(engine(), "TowelSound");
    // From alpha 1, eleven wipes of 0.09 leave about 0.01, still above 0, so a twelfth is taken
    // and goes below 0. The thirteenth overlap finds that and ends the step.
    if (sprite->color.a > 0.0f) {
        play_unless_playing(sound);
        wet_by(overlay, -kDryStep);
        if (BabyBath* bath = BabyBath::instance.get()) add_fill(bath->BarTowel, kDryStep);
        engine().services().device().vibrate_ms(kVibrateMs);
        return;
    }
    // Same order as at the end of the shower: overlay off, tool disarmed, then the controller is
    // told, which sends the towel away.
    drops.set_enabled(false);
    disarm(object());
    tint(engine().find("Arrow"), kClearWhite);
    if (BabyBath* bath = BabyBath::instance.get()) bath->TowelBack();
    stop_if_playing(sound);
}

}  // namespace nestling
