/*
 * Plays the kitchen's knife strokes: the tag of the collider the knife overlaps picks a cut, the
 * cut disarms the knife and moves the pieces, and then either the knife comes back for the next
 * piece or the plate comes. The apple goes whole, child 0, child 1, stepped by
 * KnifeCollider::count. Berry and banana go strip by strip: GameManager::Cuttingcounter numbers
 * the stroke and its slice, while CookingScene::fruitcounter picks the next mask, so the two have
 * to advance together. The CookingScene methods at the end arm the knife, first in
 * ready_knife_strokes and then after each return.
 */
#include "scenes/kitchen/knife_collider.h"

#include <iterator>
#include <string>

#include "kit/appearance.h"
#include "kit/effects/rocking.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/fruit_plate.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// Child `index` of `piece` shown whole, hopping to `to` in its parent's units.
void part(Tweens& tweens, Object* piece, std::size_t index, Vec3 to, float seconds) {
    Object* part = child(piece, index);
    if (!part) return;
    set_alpha(part, 1.0f);
    tweens.jump_local(*part, to, KnifeCollider::kJumpHeight, 1, seconds).ease(Ease::Linear);
}

void switch_mask(Object& o, bool on) {
    if (auto* mask = o.get<SpriteMask>()) mask->set_enabled(on);
}

// Slice "S" + n shown and sent to its place in the row the freed slices make.
void free_slice(Engine& e, int n) {
    Object* s = e.find(numbered("S", n));
    if (!s) return;
    set_tint(*s, kOpaqueWhite);
    // Orders rise with n, from 4 for slice 1 to 7 for slice 4, so a later slice draws over an
    // earlier one where they meet.
    set_sorting_order(*s, n + KnifeCollider::kSliceOrderBase);
    Tweens& tweens = e.tweens();
    // Started together: the move is the later and wins the position; the hop only begins it.
    tweens
        .jump_local(*s, KnifeCollider::kSliceHopTo, KnifeCollider::kJumpHeight, 1,
                    KnifeCollider::kSliceHopSeconds)
        .ease(Ease::Linear);
    tweens.rotate_local(*s, 0.0f, KnifeCollider::kSliceTurnSeconds).ease(Ease::Linear);
    // Places run leftwards as n grows: slice 1 goes to x = 0.99 - 0.4 = 0.59, slice 4 to x = 0.99
    // - 1.6 = -0.61.
    const Vec3 in_row{KnifeCollider::kRowFirstX - KnifeCollider::kRowStep * static_cast<float>(n),
                      KnifeCollider::kRowY, 1.0f};
    tweens.move_local(*s, in_row, KnifeCollider::kSliceMoveSeconds).ease(Ease::Linear);
}

}  // namespace

// --- The strokes -------------------------------------------------------------------------------

void KnifeCollider::hit(Collider& other) {
    const std::string& tag = other.object().tag;
    // A tag outside this list falls through and the knife stays in the finger, since it is the
    // cuts that call take_knife.
    if (tag == "Object")
        cut_whole_apple(other);
    else if (tag == "pec")
        cut_half(other, 0);
    else if (tag == "pec2")
        cut_half(other, 1);
    else if (tag == "berry")
        cut_strip(other, kBerryStrokes, false);
    else if (tag == "banana")
        cut_strip(other, kBananaStrokes, true);
}

// The apple opens when the knife has landed, so the split sits in the chop's completion callback,
// 0.4 s after the overlap. "stroke 1" is reported earlier, as the chop starts.
void KnifeCollider::cut_whole_apple(Collider& apple) {
    engine().log().info("Object cut");
    take_knife(apple);
    engine().step_finished("stroke 1");
    chop(kWholeAppleFrom, kWholeAppleTo, kWholeAppleOrder, Ease::OutBounce).on_complete([this] {
        const CookingScene* kitchen = CookingScene::instance.get();
        Object* whole = fruit();
        // Checked again because the scene or its fruit may have changed during the chop. Returning
        // here also skips KnifeReposition, so the knife is not offered again.
        if (!kitchen || kitchen->Fruitno != CookingScene::kApple || !whole) return;
        // The whole is hidden by alpha and has to stay in place: the halves are its children, and
        // cut_half reaches them later through fruit().
        set_alpha(whole, 0.0f);
        Tweens& tweens = engine().tweens();
        const Vec3 halves_to[2] = {kRightHalfTo, kLeftHalfTo};
        const float turns[2] = {-kHalfTurnDegrees, kHalfTurnDegrees};
        for (std::size_t i = 0; i < 2; ++i) {
            part(tweens, whole, i, halves_to[i], kHalfJumpSeconds);
            if (Object* half = child(whole, i))
                tweens.rotate_local(*half, turns[i], kHalfTurnSeconds).ease(Ease::OutElastic);
        }
        KnifeReposition();
    });
}

// Unlike the whole apple, a half gives way to its quarters as the chop starts, not when it lands.
// Index 0 is the right half and reports stroke 2; index 1 is the left half and reports stroke 3.
void KnifeCollider::cut_half(Collider& half, int index) {
    engine().log().info(index == 0 ? "pec cut" : "pec2 cut");
    take_knife(half);
    TweenHandle down = index == 0 ? chop(kHalfFrom, kHalfTo, kPieceOrder, Ease::OutBounce)
                                  : chop(kLeftChopFrom, kLeftChopTo, kPieceOrder, Ease::OutBounce);
    Object* piece = child(fruit(), static_cast<std::size_t>(index));
    set_alpha(piece, 0.0f);
    const Vec3* quarters_to = index == 0 ? kRightQuartersTo : kLeftQuartersTo;
    Tweens& tweens = engine().tweens();
    for (std::size_t i = 0; i < 2; ++i) part(tweens, piece, i, quarters_to[i], kHalfJumpSeconds);
    engine().step_finished(numbered("stroke ", index + 2));
    if (index == 0) {
        // This second return brings count to 2, which makes the left half the next piece. The
        // delay runs from the start of the chop, as nothing here waits for `down`.
        invoke_after(CookingScene::kNextStrokeDelay, [this] { KnifeReposition(); });
        return;
    }
    // The last stroke: once it is down the knife leaves, and the plate comes.
    down.on_complete([this] {
        engine()
            .tweens()
            .move_local(object(), CookingScene::kKnifeGone, kLeaveSeconds)
            .ease(Ease::Linear)
            .on_complete([] {
                // The kitchen is looked up once the knife has left, so if the scene is gone by
                // then no plate is called.
                if (CookingScene* kitchen = CookingScene::instance.get()) kitchen->PlateCome();
            });
    });
}

// `strokes` is the stroke number that ends the cutting; `chops` says whether the knife strikes
// down at each strip or just frees the slice.
void KnifeCollider::cut_strip(Collider& mask, int strokes, bool chops) {
    engine().log().info(chops ? "banana cut" : "berry cut");
    GameManager& gm = GameManager::Instance(engine());
    // Raised before use, so a counter at 0 gives n = 1: slice "S1" and kBananaChops[0]. The same n
    // decides which stroke is the last, so the count has to start from 0 for each fruit cut in
    // strips.
    const int n = ++gm.Cuttingcounter;
    Object& strip = mask.object();
    switch_mask(strip, false);
    take_knife(mask);
    if (chops) {
        // The table holds three chops: stroke 3 reads index 2, and stroke 4 has no entry, so it
        // sets just the drawing order.
        if (n <= static_cast<int>(std::size(kBananaChops))) {
            const Vec3* at = kBananaChops[n - 1];
            chop(at[0], at[1], kPieceOrder, Ease::OutElastic);
        } else {
            set_sorting_order(object(), kPieceOrder);
        }
    }
    free_slice(engine(), n);
    engine().step_finished(numbered("stroke ", n));
    // The kitchen is found here through the object named "Cooking", not through
    // CookingScene::instance. If that name changes, the slice still parts but no further stroke or
    // plate follows.
    Object* cooking = engine().find("Cooking");
    CookingScene* kitchen = cooking ? cooking->get<CookingScene>() : nullptr;
    if (!kitchen) return;
    // For the berry, strokes 1 and 2 ask for the knife again and stroke 3 goes on to the ending;
    // for the banana it is stroke 4.
    if (n != strokes) {
        kitchen->Waitfor();
        return;
    }
    // The berry's third stroke leaves its fourth strip standing alone: that is its last slice,
    // freed into the row with the third (the plate step offers all four).
    if (n < CookingScene::kSlices) {
        if (Object* rest = engine().find(numbered("M", CookingScene::kSlices)))
            switch_mask(*rest, false);
        free_slice(engine(), CookingScene::kSlices);
    }
    kitchen->KnifeOut();
    kitchen->PlateComeToServe();
}

// --- The knife ---------------------------------------------------------------------------------

void KnifeCollider::take_knife(Collider& piece) {
    piece.set_enabled(false);  // each piece is cut once
    Object& knife = object();
    switch_collider(&knife, false);
    // Both components are destroyed, not paused; offer_knife adds new ones when it finds none,
    // which is how the knife becomes movable again.
    if (auto* drag = knife.get<CookingDrag>()) drag->destroy();
    if (auto* rocking = knife.get<ButtonEffect>()) rocking->destroy();
    // Killing the knife's tweens means this method has to run before chop, or it would stop the
    // chop too. The rotation is reset after the kill so that no running tween can turn the knife
    // again.
    engine().tweens().kill(knife);
    knife.transform.set_local_rotation(0.0f);
    if (CookingScene* kitchen = CookingScene::instance.get()) play(kitchen->cutsound);
}

// The knife is put at `from` at once, wherever the finger had it, so just the way down is
// animated. The handle lets a caller hang its next step on the landing; the right half and the
// banana ignore it.
TweenHandle KnifeCollider::chop(Vec3 from, Vec3 to, int order, Ease ease) {
    Object& knife = object();
    set_sorting_order(knife, order);
    knife.transform.set_local_position(from);
    return engine().tweens().move_local(knife, to, kChopSeconds).ease(ease);
}

// count goes up before the flight and is read on landing: the first return gives 1 and child 0,
// the second gives 2 and child 1. With another count there is no next piece, and the knife is
// offered without a pointer.
void KnifeCollider::KnifeReposition() {
    ++count;
    engine()
        .tweens()
        .move_local(object(), CookingScene::kKnifeReady, CookingScene::kMoveSeconds)
        .ease(Ease::Linear)
        .on_complete([this] {
            CookingScene* kitchen = CookingScene::instance.get();
            if (!kitchen) return;
            Object* next = count == 1 || count == 2
                               ? child(fruit(), static_cast<std::size_t>(count - 1))
                               : nullptr;
            switch_collider(next, true);
            kitchen->offer_knife(next);
            engine().step_finished("knife back");
        });
}

// Looked up on each call, so a callback that runs after a tween gets the fruit chosen at that
// moment; null without a kitchen.
Object* KnifeCollider::fruit() const {
    const CookingScene* kitchen = CookingScene::instance.get();
    return kitchen ? at_index(kitchen->Fruits, kitchen->Fruitno) : nullptr;
}

// --- The kitchen's side ------------------------------------------------------------------------

void CookingScene::ready_knife_strokes() {
    // The guide lines stay hidden and their cut points off: this plate is cut by strokes.
    if (KnifeColl2* lines = KnifeColl2::instnce.get())
        for (const Ref<Object>& line : lines->WhiteLine)
            if (Object* l = line.get()) {
                l->set_active(false);
                // The points' colliders are switched off one by one as well, so a line made active
                // again would still have its cut points off.
                for (std::size_t p = 0; p < l->child_count(); ++p)
                    switch_collider(child(l, p), false);
            }
    Object* whole = at_index(Fruits, Fruitno);
    // The apple starts with the whole fruit, the others with the mask fruitcounter names: 1 gives
    // "M1".
    Object* first = Fruitno == kApple ? whole : engine().find(numbered("M", fruitcounter));
    switch_collider(first, true);
    offer_knife(first);
}

// Can be repeated without doubling anything, because the drag and the rocking are added when
// absent, as they are after take_knife.
void CookingScene::offer_knife(Object* next) {
    Object* knife = Knife.get();
    if (!knife) return;
    if (!knife->get<CookingDrag>()) knife->add<CookingDrag>().settings.hint = ArrowToFruit;
    if (!knife->get<ButtonEffect>()) knife->add<ButtonEffect>();
    switch_collider(knife, true);
    Object* arrow = ArrowToFruit.get();
    // With no next piece the knife can still be picked up; it just gets no pointer.
    if (!arrow || !next) return;
    // Over the middle of the piece's area, which may lie off its place (a half's does).
    Vec2 at = next->transform.position().xy();
    if (Collider* area = next->get<Collider>()) {
        const Rect& r = area->world_shape().bounds();
        at = {r.x + r.w / 2.0f, r.y + r.h / 2.0f};
    }
    arrow->transform.set_position({at.x, at.y + kPointerAbovePiece, 0.0f});
    arrow->set_active(true);
}

void CookingScene::Waitfor() {
    invoke_after(kNextStrokeDelay, [this] { NextBerryTrue(); });
}

// Serves the banana as well as the berry, since cut_strip calls Waitfor for both. The counter goes
// up before the flight so that the landing callback finds the new mask: from 1 it becomes 2, and
// "M2" is switched on.
void CookingScene::NextBerryTrue() {
    ++fruitcounter;
    Object* knife = Knife.get();
    if (!knife) return;
    engine()
        .tweens()
        .move_local(*knife, kKnifeReady, kMoveSeconds)
        .ease(Ease::Linear)
        .on_complete([this] {
            Object* mask = engine().find(numbered("M", fruitcounter));
            switch_collider(mask, true);
            offer_knife(mask);
            engine().step_finished("knife back");
        });
}

// Every fruit's strokes end as the guide lines do: the plate beside the board, and the four
// slices to carry onto it.
void CookingScene::PlateCome() { PlateComeToServe(); }

}  // namespace nestling
