/*
 * Runs a loop over the clothes: one slides in, four taps change which of its pictures are visible,
 * its pile hops to the stack, and the end of that hop calls for the next cloth. DressCounter names
 * the current cloth through the whole loop, and Foldingcounter says which fold the next tap makes.
 * Both are moved by the steps themselves, so the order of the calls is what keeps pictures, pile
 * and stack in agreement.
 */
#include "scenes/housework/folding_scene.h"

#include <string>

#include "kit/refs.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"

namespace nestling {
namespace {

constexpr std::size_t kLeftSide = 0, kRightSide = 1, kPile = 2, kFoldedSide = 0;

void show_picture(Object* o, bool shown) { tint(o, {1, 1, 1, shown ? 1.0f : 0.0f}); }

}  // namespace

FoldingScene::FoldingScene() { settings.achievement = achievement_keys::kHousework; }

void FoldingScene::begin() {
    DressCounter = 0;
    Foldingcounter = 0;
    DressCome();
    engine().services().ads().ShowInterstitial(kPlacement);
    invoke_after(kBannerDelay, [this] { engine().services().ads().ShowBanner(); });
}

Object* FoldingScene::current() const { return at_number(Dresses, DressCounter); }

void FoldingScene::DressCome() {
    // Raised before anything else, so the call from begin makes cloth 1 current. The call after
    // cloth 4 gives 5, which is past kClothes and ends the loop.
    ++DressCounter;
    if (DressCounter > kClothes) {
        engine().log().info("Fold Done");
        step_effects();
        engine().step_finished("all folded");
        return;
    }
    Foldingcounter = 0;
    Object* cloth = current();
    if (!cloth) return;
    engine()
        .tweens()
        .move_local(*cloth, kOnCounter, kArriveSeconds)
        .ease(Ease::Linear)
        .on_complete([this, number = DressCounter] {
            show(Arrow, true);
            engine().step_finished("cloth " + std::to_string(number) + " here");
        });
}

void FoldingScene::FoldingStart() {
    SoundsPlay();
    Object* cloth = current();
    if (!cloth) return;
    ++Foldingcounter;
    Object* left = child(cloth, kLeftSide);
    Object* right = child(cloth, kRightSide);
    switch (Foldingcounter) {
        case 1:
            show_picture(left, false);
            show_picture(child(left, kFoldedSide), true);
            break;
        case 2:
            show_picture(right, false);
            show_picture(child(right, kFoldedSide), true);
            break;
        case 3:
            // The two open sides are already hidden by taps 1 and 2, so hiding their folded
            // pictures leaves just the body.
            show_picture(child(left, kFoldedSide), false);
            show_picture(child(right, kFoldedSide), false);
            break;
        case kFolds:
            show(Arrow, false);
            show_picture(cloth, false);
            show_picture(child(cloth, kPile), true);
            if (auto* b = cloth->get_in_children<Button>())
                b->interactable = false;
            else
                engine().log().content_error("the cloth \"" + cloth->name + "\" has no button");
            MovetoPosition();
            break;
        // Foldingcounter is not reset until the next cloth is called, so a fifth call for the same
        // cloth ends here and cannot start a second hop.
        default:
            return;
    }
    // The fourth fold is reported by MovetoPosition as the whole cloth being folded, so it is left
    // out here.
    if (Foldingcounter < kFolds)
        engine().step_finished("cloth " + std::to_string(DressCounter) + " fold " +
                               std::to_string(Foldingcounter));
}

void FoldingScene::MovetoPosition() {
    // On cloth 3 the board opens before the hop starts, and the loop carries on behind it to cloth
    // 4.
    if (DressCounter == kBoardAfter) {
        show(Next, true);
        open_board();
        engine().services().ads().ShowInterstitial(kPlacement);
    }
    engine().step_finished("cloth " + std::to_string(DressCounter) + " folded");
    if (Object* pile = child(current(), kPile)) start_routine(hop_onto_stack(pile->ref()));
}

Routine FoldingScene::hop_onto_stack(Ref<Object> pile) {
    co_await wait(kHopDelay);
    // The pile is held by Ref and looked at again after the wait, since it may have gone during
    // that second.
    if (!pile) co_return;
    co_await engine()
        .tweens()
        .jump_local(*pile, kOnStack, kHopHeight, 1, kHopSeconds)
        .ease(Ease::Linear);
    // DressCounter still holds this cloth's number, because DressCome, which raises it, comes
    // last. The stack's picture appears as the moving pile vanishes, so the one seems to become
    // the other.
    show_picture(at_number(Folded, DressCounter), true);
    show_picture(pile.get(), false);
    TaskPlay();
    AppreciationPlay();
    DressCome();
}

}  // namespace nestling
