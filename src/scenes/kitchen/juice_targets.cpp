/*
 * Turns what the child drags onto the knife's edge, the juicer and the glass into progress of the
 * juice stage. The cutting keeps its state in GameManager: JuiceCut says which orange is being
 * cut, JuiceCount how many of its points are done; the juicer counts its pieces itself. When its
 * part is finished, each target calls JuiceMaking to go on: KnifeOut after the second orange,
 * PressJuicerBtn once the lid is on, Drinktime after the pour.
 */
#include "scenes/kitchen/juice_targets.h"

#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/juice_making.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

void play_knife_sound() {
    if (CookingScene* kitchen = CookingScene::instance.get()) play(kitchen->Knifesound);
}

// The zero scale outlasts the inactive state: should other code set the object active again, there
// is still nothing to see.
void hide_for_good(const Ref<Object>& o) {
    if (Object* p = o.get()) {
        p->set_active(false);
        p->transform.set_local_scale({0.0f, 0.0f, 0.0f});
    }
}

// Which child of the juicer shows a piece that went in; none for another name.
int inside_child(const std::string& piece) {
    if (piece == "left2") return 2;
    if (piece == "right") return 3;
    if (piece == "left") return 4;
    return -1;
}

}  // namespace

// --- KnifeJuiceCol -----------------------------------------------------------------------------

KnifeJuiceCol::KnifeJuiceCol() : DropTarget(Who().own_name("juicecol").other_tag("juiceCol")) {}

// Looks the point up by identity in the list of the current orange, as the points of both share
// one tag. With JuiceCut neither 1 nor 2, no point counts.
bool KnifeJuiceCol::of_orange_being_cut(const Object& point) const {
    const GameManager& gm = GameManager::Instance(engine());
    const std::vector<Ref<Object>>* points = gm.JuiceCut == 1   ? &Arrow1
                                             : gm.JuiceCut == 2 ? &Arrow2
                                                                : nullptr;
    if (!points) return false;
    for (const Ref<Object>& p : *points)
        if (p.get() == &point) return true;
    return false;
}

void KnifeJuiceCol::hit(Collider& point) {
    // The second orange's first point waits for the knife from the start: passed over on the
    // way to the first orange, it must not count for that one (which would then be cut a point
    // early, leaving the second orange with no point to cut).
    if (!of_orange_being_cut(point.object())) return;
    engine().log().info("orange cut");
    GameManager& gm = GameManager::Instance(engine());
    ++gm.JuiceCount;
    point.set_enabled(false);  // each point counts once
    tint(&point.object(), kOpaqueWhite);
    // Only the next point of the orange being cut takes the knife; none after the seventh.
    if (gm.JuiceCount < kPoints) {
        // The count already includes this hit, so it is also the index of the next point: after
        // the first hit it is 1 and switches on Arrow1[1], the second point; after the sixth it is
        // 6, the last of the seven.
        if (gm.JuiceCut == 1)
            switch_collider(at_index(Arrow1, gm.JuiceCount), true);
        else if (gm.JuiceCut == 2)
            switch_collider(at_index(Arrow2, gm.JuiceCount), true);
    }
    if (gm.JuiceCount != kPoints) return;
    // The else matters: first_orange_cut sets JuiceCut to 2, and a separate second test would cut
    // the other orange on the same hit.
    if (gm.JuiceCut == 1)
        first_orange_cut();
    else if (gm.JuiceCut == 2)
        second_orange_cut();
}

void KnifeJuiceCol::first_orange_cut() {
    GameManager& gm = GameManager::Instance(engine());
    JuiceMaking* juice = JuiceMaking::instance.get();
    if (juice) show(juice->ArrowKnife, false);
    play_knife_sound();
    // From here hits are looked up in Arrow2. Its first point is on already, so none has to be
    // switched on here.
    gm.JuiceCut = 2;
    gm.JuiceCount = 0;
    if (Object* half = Slice1.get())
        engine().tweens().move_local(*half, kHalf1Apart, kApartSeconds).ease(Ease::OutBounce);
    tint(ApplImage.get(), kClearWhite);
    hide_for_good(Indi1);
    // A flag of JuiceMaking, not this class's own Indi2, which is an object.
    if (juice) juice->Indi2 = true;
    engine().step_finished("orange 1 cut");
}

void KnifeJuiceCol::second_orange_cut() {
    GameManager& gm = GameManager::Instance(engine());
    JuiceMaking* juice = JuiceMaking::instance.get();
    if (juice) show(juice->ArrowKnife, false);
    // JuiceCut stays 2, so a point still on would start a new count; switching off the edge's
    // collider below prevents that.
    gm.JuiceCount = 0;
    tint(Left2.get(), kOpaqueWhite);
    tint(Left.get(), kOpaqueWhite);
    set_alpha(Cntr.get(), 0.0f);
    play_knife_sound();
    if (Object* half = Slice2.get())
        engine().tweens().move_local(*half, kHalf2Apart, kApartSeconds).ease(Ease::OutBounce);
    hide_for_good(Indi2);
    // Both oranges are cut: the edge cuts nothing more, even on the knife's way out over a
    // point left on.
    switch_collider(&object(), false);
    engine().step_finished("orange 2 cut");
    if (juice) juice->KnifeOut();
}

// --- juicerCol ---------------------------------------------------------------------------------

juicerCol::juicerCol() : DropTarget(Who().own_name("machinecol").other_tag("orangepec")) {}

void juicerCol::hit(Collider& piece) {
    ++count;
    Object& p = piece.object();
    take_item(p, p.get<CookingDrag>());
    // The carried piece only turns invisible; a separate picture inside the juicer takes its place
    // and moves down the line below.
    set_alpha(&p, 0.0f);
    JuiceMaking* juice = JuiceMaking::instance.get();
    if (juice) show(juice->ArrowToJug, false);
    if (CookingScene* kitchen = CookingScene::instance.get()) kitchen->TaskPlay();
    const int inside = inside_child(p.name);
    // A piece with another name shows nothing inside but has been counted all the same.
    if (juice && inside >= 0)
        if (Object* shown = child(juice->Machine.get(), static_cast<std::size_t>(inside))) {
            tint(shown, kOpaqueWhite);
            engine().tweens().move_local(*shown, kInside, kMoveSeconds).ease(Ease::Linear);
        }
    engine().step_finished("piece in " + std::to_string(count));
    // The pointer, hidden above, comes back after pieces one and two; the third leaves it hidden
    // and closes the lid.
    if (count != kPieces) {
        if (juice) show(juice->ArrowToJug, true);
        return;
    }
    start_routine(lid_closes());
}

Routine juicerCol::lid_closes() {
    JuiceMaking* juice = JuiceMaking::instance.get();
    if (!juice) co_return;
    show(juice->ArrowToJug, false);
    Tweens& tweens = engine().tweens();
    if (Object* plate = juice->Plate.get())
        tweens.move_local(*plate, JuiceMaking::kPlateGone, kMoveSeconds).ease(Ease::Linear);
    if (Object* lid = juice->Lid.get()) {
        tint(lid, kOpaqueWhite);
        co_await tweens.move_local(*lid, kLidOn, kMoveSeconds).ease(Ease::Linear);
    }
    // Fetched again because the controller may have been destroyed during the wait, which would
    // leave the old pointer dangling.
    juice = JuiceMaking::instance.get();
    if (!juice) co_return;
    show(juice->ArrowToJug, false);
    juice->PressJuicerBtn();
}

// --- GlassJuice --------------------------------------------------------------------------------

GlassJuice::GlassJuice() : DropTarget(Who().own_name("Glass").other_tag("JuicerMixer")) {}

void GlassJuice::hit(Collider& jug) {
    take_item(jug.object(), jug.object().get<CookingDrag>());
    if (JuiceMaking* juice = JuiceMaking::instance.get()) show(juice->ArrowfromJug, false);
    engine().step_finished("jug over glass");
    start_routine(pour());
}

Routine GlassJuice::pour() {
    Object* jug = Jug.get();
    if (!jug) co_return;
    Tweens& tweens = engine().tweens();
    jug->transform.set_local_position(kJugPouring);
    jug->transform.set_local_scale({-1.0f, 1.0f, 1.0f});  // mirrored, its spout to the glass
    co_await tweens.rotate_local(*jug, kTilt, kTiltSeconds).ease(Ease::Linear);
    if (ParticleSystem* stream = JuiceParti.get()) stream->play();
    CookingScene* kitchen = CookingScene::instance.get();
    if (kitchen) play(kitchen->MilkPour);
    JuiceMaking* juice = JuiceMaking::instance.get();
    if (juice) {
        show(juice->Arrowjug, false);
        if (Object* in_jug = juice->FinalLayer.get())
            tweens.scale_local(*in_jug, {0.0f, 0.0f, 0.0f}, kJugEmptySeconds).ease(Ease::Linear);
    }
    // This fill is the only wait between starting and stopping the stream and its sound; with no
    // GlassL both would stop at once.
    if (Object* level = GlassL.get()) {
        tint(level, kOpaqueWhite);
        co_await tweens.scale_local(*level, kGlassFull, kGlassFillSeconds)
            .delay(kGlassFillDelay)
            .ease(Ease::Linear);
    }
    if (ParticleSystem* stream = JuiceParti.get()) stream->stop();
    kitchen = CookingScene::instance.get();
    if (kitchen) stop(kitchen->MilkPour);
    if ((jug = Jug.get()))
        co_await tweens.rotate_local(*jug, 0.0f, kTiltSeconds).ease(Ease::Linear);
    if ((jug = Jug.get()))
        co_await tweens.move_local(*jug, kJugHome, kTiltSeconds).ease(Ease::Linear);
    juice = JuiceMaking::instance.get();
    if (!juice) co_return;
    if (Object* machine = juice->Machine.get())
        co_await tweens.move_local(*machine, JuiceMaking::kMachineGone, kTiltSeconds)
            .ease(Ease::Linear);
    if ((juice = JuiceMaking::instance.get())) juice->Drinktime();
}

}  // namespace nestling
