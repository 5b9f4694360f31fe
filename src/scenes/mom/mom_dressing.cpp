/*
 * Dresses the mother by numbered categories of clothes. An icon dropped on her (MomDressCol::hit)
 * gives the category by its name, opens that category's list and puts on the first variant; a
 * choice from the list goes through change, which puts on that variant and lights its entry. Both
 * ways set a pick flag in GameManager and IndicationSequence from one table of rules. Closing the
 * list runs IndicationPlay, which reads the two to point at the next icon and make it draggable.
 */
#include "scenes/mom/mom_dressing.h"

#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achievement_keys.h"
#include "scenes/baby/baby_dress_drag.h"
#include "scenes/baby/baby_dressing.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr std::size_t kShrugPiece = 6;  // DressingItems' entry for the shrug

using Flag = bool GameManager::*;

struct CategoryRules {
    const char* variants;  // picture paths: this + num; none for the bags
    // The GameManager flag raised when something of this category is put on.
    Flag flag;
    // Where the guide goes next: the index of both the pointer under IndiObj and the icon in
    // MainItems.
    int guide;
};

// Categories count from 1, so category c has row c - 1 and the rows must keep the order of
// Category. The dress, 5, reads row 4: pictures "dress/dress" and a number, flag pick1, guide 1.
const CategoryRules& rules(MomDressing::Category c) {
    static const CategoryRules table[MomDressing::kCategories] = {
        {"Crown/", &GameManager::pick2, 2},      {"hairMom/hair", &GameManager::pick4, 0},
        {"Galsses/", &GameManager::pick3, 3},    {"shrug/shrug", &GameManager::pick5, 0},
        {"dress/dress", &GameManager::pick1, 1}, {nullptr, &GameManager::pick4, 4},
    };
    return table[c - 1];
}

// Makes an icon ready to be dragged, which takes both its collider and its drag behaviour. A null
// icon is skipped.
void arm(Object* icon) {
    if (!icon) return;
    switch_collider(icon, true);
    if (auto* drag = required<BabyDressDrag>(*icon, "BabyDressDrag")) drag->set_enabled(true);
}

}  // namespace

MomDressing::MomDressing() {
    settings.next_opens_board = true;
    settings.click_on_buttons = false;
    settings.achievement = achievement_keys::kDressing;
}

void MomDressing::begin() {
    IndicationSequence = 0;
    UnlockItemsPurchased();
    GameManager& gm = GameManager::Instance(engine());
    gm.btnindex = 0;
    engine().services().ads().HideBanner();
    // Both sets are cleared, but IndicationPlay reads GameManager's: flags left true there would
    // send the guide straight to its random pointing.
    pick1 = pick2 = pick3 = pick4 = pick5 = pick6 = Check1 = false;
    gm.pick1 = gm.pick2 = gm.pick3 = gm.pick4 = gm.pick5 = gm.pick6 = false;
    play_state(Mom, "MomDressIdle");
    start_routine(BabyTalk());
    engine().services().ads().ShowInterstitial(kInterstitial);
}

// Has no end of its own. Between two lines lie kTalkPause and then kTalkFirstWait again, since the
// first wait is inside the loop.
Routine MomDressing::BabyTalk() {
    for (;;) {
        co_await wait(kTalkFirstWait);
        MomExpPlay();
        co_await wait(kTalkPause);
    }
}

void MomDressing::MomExpPlay() {
    // An empty list has no valid index. Below, the index is used unchecked, which relies on range
    // leaving out its upper bound.
    if (MomExp.empty()) return;
    const int i = engine().random().range(0, static_cast<int>(MomExp.size()));
    play(MomExp[static_cast<std::size_t>(i)]);
}

void MomDressing::purchase_sound() { SoundsPlay(); }

void MomDressing::board_opened() {
    show(IndiObj, false);
    engine().services().ads().ShowInterstitial(kInterstitial);
}

void MomDressing::GridEnter(int i) {
    engine().log().info("no o scroller" + std::to_string(i));
    TaskPlay();
    show(Next, true);
    show(IndiObj, false);
    show(GreyLayer, true);
}

void MomDressing::FalseObject() {
    for (const Ref<Object>& list : Scoller) show(list, false);
}

void MomDressing::FalseObjectbag() {
    for (const Ref<Object>& bag : Bags) show(bag, false);
}

// Switches off only the images; the entries' objects stay active, so change can light one again by
// its image alone.
void MomDressing::FalseObjectDress() {
    for (auto* shines : {&DressShine, &HatShine, &Glassesshine, &BagShine, &HairShine, &PantShine})
        for (const Ref<Object>& shine : *shines) switch_image(shine.get(), false);
}

// --- Putting things on --------------------------------------------------------------------------

void MomDressing::put_first_piece(int n) {
    MomDressCol* col = MomDressCol::instance.get();
    // n is read from an icon's name, so its range is checked before it becomes a Category and an
    // index into the rules.
    if (n < 1 || n > kCategories || !col) return;
    const auto c = static_cast<Category>(n);
    const CategoryRules& r = rules(c);
    Assets& art = engine().services().assets();
    Object* piece = at_index(col->DressingItems, n - 1);
    switch (c) {
        case kHair:
            show(OldHair, false);
            break;
        case kShrug:
            // The shrug's piece is entry 6, not n - 1 as for the others. MomDressCol::hit switches
            // on entry n - 1, so this one has to be switched on here.
            piece = at_index(col->DressingItems, static_cast<int>(kShrugPiece));
            if (piece) piece->set_active(true);
            break;
        case kDress:
            show(OldShirt, false);
            break;
        case kBag:
            // This hides all the bags, so the piece is switched on after it, although
            // MomDressCol::hit has already done so once.
            FalseObjectbag();
            if (piece) piece->set_active(true);
            break;
        default:
            break;
    }
    // The first variant is number 1, so the hair gets "hairMom/hair1". Bags have no pictures to
    // swap: each is an object of its own.
    if (r.variants) set_picture(piece, art.picture(r.variants + std::to_string(1)));
    IndicationSequence = r.guide;
    GameManager::Instance(engine()).*r.flag = true;
}

// Puts on variant num, counted from 1. A bag is chosen by showing one object of Bags; the other
// categories keep one object and change its picture.
void MomDressing::put_on(Category c, int num) {
    Object* piece = nullptr;
    switch (c) {
        case kCrown:
            piece = Hat.get();
            break;
        case kHair:
            piece = Hair.get();
            show(OldHair, false);
            break;
        case kGlasses:
            piece = Glasses.get();
            break;
        case kShrug:
            piece = skirt.get();
            break;
        case kDress:
            piece = Dress.get();
            show(OldShirt, false);
            break;
        case kBag:
            FalseObjectbag();
            if (Object* bag = at_index(Bags, num - 1)) bag->set_active(true);
            // The bags must leave here: their variants pointer is null, and the path below would
            // be built from it.
            return;
    }
    if (!piece) return;
    piece->set_active(true);
    set_picture(piece,
                engine().services().assets().picture(rules(c).variants + std::to_string(num)));
}

void MomDressing::change(Category c, int num) {
    // Indexed by c - 1 like the rules, so this order is tied to Category as well.
    static constexpr std::vector<Ref<Object>> MomDressing::*kShines[kCategories] = {
        &MomDressing::HatShine,  &MomDressing::HairShine,  &MomDressing::Glassesshine,
        &MomDressing::PantShine, &MomDressing::DressShine, &MomDressing::BagShine,
    };
    // Clears the lit entries of all six categories, so at most the one chosen now is lit.
    FalseObjectDress();
    if (Object* lit = at_index(this->*kShines[c - 1], num - 1)) switch_image(lit, true);
    put_on(c, num);
    ParticlesPlay();
    TaskPlay();
    show(IndiObj, false);
    const CategoryRules& r = rules(c);
    // HatChange(3), for example, lights HatShine[2], shows "Crown/3", sets pick2 and leaves the
    // guide at 2.
    GameManager::Instance(engine()).*r.flag = true;
    IndicationSequence = r.guide;
    MomExpPlay();
}

void MomDressing::DressChange(int num) { change(kDress, num); }
void MomDressing::HatChange(int num) { change(kCrown, num); }
void MomDressing::GlassesChange(int num) { change(kGlasses, num); }
void MomDressing::BagsChange(int num) { change(kBag, num); }
void MomDressing::SkirtChange(int num) { change(kShrug, num); }
void MomDressing::HairChange(int num) { change(kHair, num); }

// --- The guide and the buttons ------------------------------------------------------------------

void MomDressing::NextItembtnClick() {
    SoundsPlay();
    show(GreyLayer, false);
    show(Scrollers, false);
    IndicationPlay();
    engine().step_finished("list closed");
}

void MomDressing::IndicationPlay() {
    Object* guide = IndiObj.get();
    // All pointers are hidden first, so that only the one chosen below shows.
    if (guide)
        for (std::size_t i = 0; i < guide->child_count(); ++i) show_child(guide, i, false);
    const GameManager& gm = GameManager::Instance(engine());
    show(IndiObj, true);
    // With all five flags set there is no next step to teach: a random pointer shows and no icon
    // is armed. Until then the guide follows IndicationSequence.
    if (gm.pick1 && gm.pick2 && gm.pick3 && gm.pick4 && gm.pick5) {
        const int pointer = engine().random().range(0, kRandomPointers);
        show_child(guide, static_cast<std::size_t>(pointer), true);
        engine().log().info("comin in random");
        return;
    }
    show_child(guide, static_cast<std::size_t>(IndicationSequence), true);
    // The pointer and the icon share one index, so the icon made draggable is the one pointed at.
    // After a dress, guide 1, that is MainItems[1].
    arm(at_index(MainItems, IndicationSequence));
}

void MomDressing::NextBtn() {
    if (NextCount >= 2) return;  // later presses do nothing
    MiniGameController::NextBtn();
}

void MomDressing::BtnsClicked(int i) {
    GameManager::Instance(engine()).btnindex = i;
    engine().log().info("Button Position index is = " + std::to_string(i));
}

void MomDressing::LockedBrasletIndex(int num) { counterBtn = num; }
void MomDressing::CrossVideo() { show(VideoPanel, false); }
void MomDressing::CrossUnlock() { show(UnlockPanel, false); }
void MomDressing::CrossNeedMore() { show(NotEnoughPanel, false); }

void MomDressing::ShareScreenGame() {
    SoundsPlay();
    engine().services().device().share_screenshot();
}

// --- The mother ---------------------------------------------------------------------------------

void MomDressCol::start() { instance = ref<MomDressCol>(); }

void MomDressCol::on_destroy() {
    // Leaves instance alone if it already points at another mother.
    if (instance.get() == this) instance.reset();
}

Object* MomDressCol::list(int n) const {
    // Checked as an int before the cast: for n = 0, n - 1 would wrap to a huge index.
    if (n < 1 || n > static_cast<int>(DressingScroller.size())) return nullptr;
    return DressingScroller[static_cast<std::size_t>(n - 1)].get();
}

void MomDressCol::hit(Collider& other) {
    if (!once) return;
    // Cleared before anything else, so a further overlap is ignored until once is set again.
    once = false;
    Object& icon = other.object();
    const int n = item_number(icon.name);
    engine().log().info(" Index is = " + std::to_string(n));
    // The icon is hidden by its tint and its collider, not switched off, and this happens before
    // the early returns below.
    switch_collider(&icon, false);
    set_tint(icon, kClearWhite);
    MomDressing* d = MomDressing::instance.get();
    if (!d) return;
    d->TaskPlay();
    d->ParticlesPlay();
    d->AppreciationPlay();
    show(d->indication, false);
    show(d->IndiGLasses, false);
    show(d->IndiShirt, false);
    // An icon without a list of its number puts nothing on (it still goes home).
    Object* its_list = list(n);
    if (!its_list) return;
    // The lists are closed before the matching one is opened, so a list left from an earlier
    // category does not stay beside it.
    d->FalseObject();
    show(d->Scrollers, true);
    d->GridEnter(n);
    // Only the upper bound needs checking: list(n) has already returned null for n below 1.
    if (Object* piece = n <= static_cast<int>(DressingItems.size())
                            ? DressingItems[static_cast<std::size_t>(n - 1)].get()
                            : nullptr)
        piece->set_active(true);
    its_list->set_active(true);
    d->put_first_piece(n);
    engine().step_finished("dressed");
}

}  // namespace nestling
