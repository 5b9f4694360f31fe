/*
 * Applies make-up to the mother's face, one category at a time. A category button closes the other
 * lists and opens its own; a variant button then goes through choose(), which moves the ring and
 * tells the handler whether it may change the layer's picture. Two hands guide the player, each
 * shown by a delayed call and hidden by the tap it asks for. Her lines run on a separate endless
 * routine, and some handlers also play one at once. Next first opens the reward board and
 * afterwards leaves.
 */
#include "scenes/mom/mom_make_over.h"

#include "kit/refs.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achievement_keys.h"

namespace nestling {
namespace {

// Bare features are tinted with this rather than hidden: their objects stay active and only stop
// being visible.
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

MomMakeOver::MomMakeOver() {
    settings.next_opens_board = true;
    settings.achievement = achievement_keys::kDressing;
}

void MomMakeOver::begin() {
    UnlockItemsPurchased();
    start_routine(BabyTalk());
    invoke_after(kHandDelay, [this] { OnHand1(); });
    engine().services().ads().ShowInterstitial(kInterstitial);
    invoke_after(kBannerDelay, [this] { DelayAdShow(); });
}

// Her lines fall at 1 s, 8 s, 15 s and so on, since the first wait is repeated in every round. The
// loop has no end of its own.
Routine MomMakeOver::BabyTalk() {
    for (;;) {
        co_await wait(kTalkFirstWait);
        MomExpPlay();
        co_await wait(kTalkPause);
    }
}

void MomMakeOver::MomExpPlay() {
    // With no lines there is no valid index to pick, so nothing plays.
    if (MomExp.empty()) return;
    const int i = engine().random().range(0, static_cast<int>(MomExp.size()));
    play(MomExp[static_cast<std::size_t>(i)]);
}

void MomMakeOver::DelayAdShow() { engine().services().ads().ShowBanner(); }
void MomMakeOver::OnHand1() { show(Hand1, true); }
void MomMakeOver::OtherHandOn() { show(Hand2, true); }

void MomMakeOver::GridSelectionMakeUp(int num) {
    SoundsPlay();
    // All lists close before one opens, so two are never open together. A number outside the lists
    // leaves the panel open with none in it.
    FalseObject();
    show(GridSelection, true);
    if (num >= 1 && num <= static_cast<int>(Scrollers.size()))
        show(Scrollers[static_cast<std::size_t>(num - 1)], true);
    show(Hand1, false);
    invoke_after(kHandDelay, [this] { OtherHandOn(); });
    engine().step_finished("list opened");
}

void MomMakeOver::FalseObject() {
    for (const Ref<Object>& list : Scrollers) show(list, false);
}

// These seven put out the rings of one category and leave the look on her face as it is.
void MomMakeOver::FalseBlushShine() { switch_images(BlushShine, false); }
void MomMakeOver::FalseShadesShine() { switch_images(EyeshadeShine, false); }
void MomMakeOver::FalseBrowsShine() { switch_images(BrowsShine, false); }
void MomMakeOver::FalseLipsShine() { switch_images(LipsShine, false); }
void MomMakeOver::FalseLEaringShine() { switch_images(EaringShine, false); }
void MomMakeOver::FalseLenseShine() { switch_images(LenseShine, false); }
void MomMakeOver::FalseNeclaceShine() { switch_images(NeclaceShine, false); }

// Rings and variants are checked against their own sizes, so the two lists may differ in length.
// With 5 rings and 4 variants, num 5 lights the fifth ring but returns false. A num of 0 puts out
// all the rings and returns false.
bool MomMakeOver::choose(std::vector<Ref<Object>>& shines, const std::vector<Sprite>& variants,
                         int num) {
    switch_images(shines, false);
    if (num >= 1 && num <= static_cast<int>(shines.size()))
        switch_image(shines[static_cast<std::size_t>(num - 1)].get(), true);
    return num >= 1 && num <= static_cast<int>(variants.size());
}

// Each handler: the ring, the layer and its picture, then its sounds; Hand2 goes last.
void MomMakeOver::ChangesBlueshes(int num) {
    // A true result means num - 1 is a valid index into the variants passed in, which the lookup
    // below relies on; the other handlers use it the same way.
    if (choose(BlushShine, Blushes, num)) {
        show(Blush, true);
        set_picture(Blush.get(), Blushes[static_cast<std::size_t>(num - 1)]);
        show(Nextbtn, true);
        TaskPlay();
        MomExpPlay();
        ParticlesPlay();
    }
    // This and the step report stand outside the test, so they happen even when num matches no
    // variant. The same holds in each handler below.
    show(Hand2, false);
    engine().step_finished("blush");
}

void MomMakeOver::ChangesEyeShades(int num) {
    if (choose(EyeshadeShine, EyeShades, num)) {
        const auto i = static_cast<std::size_t>(num - 1);
        show(Eyeshade, true);
        set_picture(Eyeshade.get(), EyeShades[i]);
        show(CloseEyeShade, true);
        // CloseShades may be shorter than EyeShades; the closed lids are then still shown, but
        // keep the picture they had.
        if (i < CloseShades.size()) set_picture(CloseEyeShade.get(), CloseShades[i]);
        show(OldCloseEye, false);
        // Hiding alone would be undone by any later show of the object; at scale zero it stays out
        // of sight even then.
        if (Object* bare = OldCloseEye.get()) bare->transform.set_local_scale({0, 0, 0});
        TaskPlay();
        AppreciationPlay();
        ParticlesPlay();
    }
    show(Hand2, false);
    engine().step_finished("eye shadow");
}

void MomMakeOver::ChangesEyeBrows(int num) {
    if (choose(BrowsShine, EyeBrows, num)) {
        set_picture(EyeBrow.get(), EyeBrows[static_cast<std::size_t>(num - 1)]);
        TaskPlay();
        AppreciationPlay();
        ParticlesPlay();
    }
    show(Hand2, false);
    engine().step_finished("eyebrows");
}

void MomMakeOver::ChangesLipStick(int num) {
    if (choose(LipsShine, Lipsstick, num)) {
        show(LipSticks, true);
        set_picture(LipSticks.get(), Lipsstick[static_cast<std::size_t>(num - 1)]);
        // Repeating this on later choices changes nothing, so there is no need to know whether it
        // is the first lipstick.
        tint(OldLipstick.get(), kClearWhite);
        TaskPlay();
        MomExpPlay();
    }
    show(Hand2, false);
    engine().step_finished("lipstick");
}

void MomMakeOver::ChangesEarings(int num) {
    if (choose(EaringShine, Earing, num)) {
        show(Earings, true);
        set_picture(Earings.get(), Earing[static_cast<std::size_t>(num - 1)]);
        TaskPlay();
        AppreciationPlay();
        ParticlesPlay();
    }
    show(Hand2, false);
    engine().step_finished("earrings");
}

void MomMakeOver::ChangesLenses(int num) {
    if (choose(LenseShine, Lenses, num)) {
        // One variant serves both eyes: num 2 puts Lenses[1] on Lense1 and on Lense2.
        for (const Ref<Object>& lens : {Lense1, Lense2}) {
            show(lens, true);
            set_picture(lens.get(), Lenses[static_cast<std::size_t>(num - 1)]);
        }
        tint(OldLense1.get(), kClearWhite);
        tint(OldLense2.get(), kClearWhite);
        TaskPlay();
        AppreciationPlay();
    }
    show(Hand2, false);
    engine().step_finished("lenses");
}

void MomMakeOver::Neclacechange(int num) {
    if (choose(NeclaceShine, Neclaces, num)) {
        show(Neclace, true);
        set_picture(Neclace.get(), Neclaces[static_cast<std::size_t>(num - 1)]);
        TaskPlay();
        ParticlesPlay();
        MomExpPlay();
    }
    show(Hand2, false);
    engine().step_finished("necklace");
}

void MomMakeOver::NextBtn() {
    // The count is tested before it goes up, so only the first press sees 0.
    if (NextCount++ == 0) {
        open_board();
        // The interstitial comes from this call, after the board is open; later presses go
        // straight to go_next() without it.
        board_opened();
    } else {
        go_next();
    }
    TaskPlay();
    AppreciationPlay();
    ParticlesPlay();
}

void MomMakeOver::board_opened() { engine().services().ads().ShowInterstitial(kInterstitial); }

// Adds only the tap sound; what happens to the locked item and its price is left to
// SellingController.
void MomMakeOver::LockedItems(Object& tapped, int price) {
    SoundsPlay();
    SellingController::LockedItems(tapped, price);
}

void MomMakeOver::purchase_sound() { SoundsPlay(); }

}  // namespace nestling
