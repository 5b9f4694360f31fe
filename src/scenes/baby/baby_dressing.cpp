/*
 * Dresses the baby from seven categories, driven by one rules table. A drop on the baby reaches
 * BabyDressingColl::hit(), which puts on the category's first piece and opens its list; a tap in
 * that list goes through change(), which swaps the picture. Both store where the guide goes next
 * in IndicationSequence and may set a pick flag in the GameManager. Closing the list calls
 * IndicationPlay(), which reads the two to show a pointer and arm the next item.
 */
#include "scenes/baby/baby_dressing.h"

#include <charconv>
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
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achievement_keys.h"
#include "scenes/baby/baby_dress_drag.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr const char* kIdle = "BabyDressUpIdel";
constexpr const char* kHappy = "BabyDressUpHappy";
constexpr const char* kInterstitial = "BabyDressUp";

using Flag = bool GameManager::*;

// What a category does: its first piece, where the guide goes next and the flag it sets, on a
// drop (first piece) and on a variant tap (variant_flag; none for the bib and the toy).
struct CategoryRules {
    const char* first_piece;
    const char* variants;  // the variants' picture paths: this + num
    // Used twice by IndicationPlay(): as the child of the guide to show and as the entry of
    // MainItems to arm.
    int guide;
    // A pointer to a GameManager member, so the table can name the flag without holding an
    // instance.
    Flag drop_flag;
    Flag variant_flag;
    int highlight_shift;  // the highlight lit for variant num is entry num - 1 + this
    bool baby_reacts;     // a variant plays a baby sound and the happy animation
};

const CategoryRules& rules(BabyDressing::Category c) {
    static const CategoryRules table[BabyDressing::kCategories] = {
        {"bib/8", "bib/", 4, &GameManager::pick6, nullptr, 0, true},
        {"dressbaby/dress1", "dressbaby/dress", 1, &GameManager::pick1, &GameManager::pick1, 0,
         true},
        {"headwear/1", "headwear/", 2, &GameManager::pick2, &GameManager::pick2, 0, true},
        {"glasses/1", "glasses/", 3, &GameManager::pick3, &GameManager::pick3, 0, true},
        {"pacifier/1", "pacifier/", 4, &GameManager::pick4, &GameManager::pick4, 0, false},
        {"toy/toy9", "toy/toy", 0, &GameManager::pick1, nullptr, 1, true},
        {"shoes/Shoe1", "shoes/Shoe", 0, &GameManager::pick5, &GameManager::pick5, 0, true},
    };
    // Categories count from 1 and the rows from 0. There is no range check here, so a number taken
    // from an object's name must be checked by the caller, as put_first_piece() does.
    return table[c - 1];
}

// Switches the item's collider and its BabyDressDrag on: it can be carried to the baby.
void arm(Object* item) {
    // Null when the guide's number has no entry in MainItems; then there is nothing to arm.
    if (!item) return;
    switch_collider(item, true);
    if (auto* drag = required<BabyDressDrag>(*item, "BabyDressDrag")) drag->set_enabled(true);
}

}  // namespace

// Reads the number after the first five characters, which are skipped without being compared:
// "Image12" gives 12. A name that is too short, or has anything but a number after them, gives 0,
// which no list or piece uses.
int item_number(const std::string& name) {
    constexpr std::size_t kPrefix = 5;  // "Image"
    if (name.size() <= kPrefix) return 0;
    int n = 0;
    const char* first = name.data() + kPrefix;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, n);
    // Requiring the parse to reach the end rejects names such as "Image2b", and a number too large
    // for int reports an error, so both give 0.
    return error == std::errc{} && end == last ? n : 0;
}

// --- The controller -----------------------------------------------------------------------------

BabyDressing::BabyDressing() {
    settings.next_opens_board = true;
    settings.click_on_buttons = false;
    settings.coins_every_frame = true;
    settings.achievement = achievement_keys::kDressing;
}

void BabyDressing::begin() {
    IndicationSequence = 0;
    GameManager& gm = GameManager::Instance(engine());
    gm.DressCounter = 0;
    // IndicationPlay() reads these flags, so any left set from an earlier visit would send the
    // guide to the wrong branch.
    gm.pick1 = gm.pick2 = gm.pick3 = gm.pick4 = gm.pick5 = gm.pick6 = false;
    gm.btnindex = 0;
    ++gm.SceneCounter;
    UnlockItemsPurchased();
    // These are the controller's own fields, separate from the GameManager flags of the same names
    // reset above.
    pick1 = pick2 = pick3 = pick4 = pick5 = Check1 = false;
    start_routine(BabyTalk());
    play_state(UnicornBabby, kIdle);
    engine().services().ads().HideBanner();
    engine().log().info("BabyDresing SCene Start");
}

Routine BabyDressing::BabyTalk() {
    for (;;) {
        co_await wait(kBabyTalkFirstWait);
        babysoundsPlay();
        // Both waits are inside the loop, so after the first sound the gap is the two added
        // together.
        co_await wait(kBabyTalkPause);
    }
}

void BabyDressing::babysoundsPlay() {
    if (babsounds.empty()) return;
    const int i = engine().random().range(0, static_cast<int>(babsounds.size()));
    play(babsounds[static_cast<std::size_t>(i)]);
}

void BabyDressing::purchase_sound() { SoundsPlay(); }

void BabyDressing::board_opened() {
    show(IndicationObj, false);
    engine().services().ads().ShowInterstitial(kInterstitial);
}

// Gives the object on the baby that shows category n, or null for a number outside the categories.
Object* BabyDressing::piece(int n) const {
    switch (n) {
        case kBib:
            return Bib.get();
        case kDress:
            return Dress.get();
        case kHat:
            return hat.get();
        case kGlasses:
            return Glasses.get();
        case kSoother:
            return soother.get();
        case kToy:
            return toy.get();
        case kShoes:
            return Shoes.get();
        default:
            return nullptr;
    }
}

// Puts on the piece that comes with a drop. For n = 2 the dress gets the picture
// "dressbaby/dress1", the guide moves to 1 and the GameManager's pick1 is set.
void BabyDressing::put_first_piece(int n) {
    if (n < 1 || n > kCategories) return;
    const CategoryRules& r = rules(static_cast<Category>(n));
    set_picture(piece(n), engine().services().assets().picture(r.first_piece));
    IndicationSequence = r.guide;
    GameManager::Instance(engine()).*r.drop_flag = true;
}

// The number is not used: opening a list looks the same for all categories, and the caller shows
// the list itself.
void BabyDressing::GridEnter(int) {
    TaskPlay();
    show(Next, true);
    show(GreyPanel, true);
    show(IndicationObj, false);
}

void BabyDressing::FalseObject() {
    for (const Ref<Object>& list : Scoller) show(list, false);
}

// --- The variants -------------------------------------------------------------------------------

void BabyDressing::change(Category c, int num) {
    // Must stay in the order of the rules table, since both are indexed with c - 1.
    static constexpr std::vector<Ref<Object>> BabyDressing::*kShines[kCategories] = {
        &BabyDressing::bibShine,     &BabyDressing::DressShine,   &BabyDressing::HatShine,
        &BabyDressing::GlassesShine, &BabyDressing::SootherShine, &BabyDressing::Toyshine,
        &BabyDressing::ShoeShine,
    };
    const CategoryRules& r = rules(c);
    const std::vector<Ref<Object>>& shines = this->*kShines[c - 1];
    // The old highlight goes off before the new one is lit, so at most one is on. With num 3 the
    // dress list lights entry 2 and the toy list, shifted by 1, entry 3.
    for (const Ref<Object>& shine : shines) show(shine, false);
    // The toy list's highlight is one further on than the others'; past the end none lights.
    if (Object* lit = at_index(shines, num - 1 + r.highlight_shift)) lit->set_active(true);
    Object* on_baby = piece(c);
    if (on_baby) on_baby->set_active(true);
    // The path is the category's prefix plus the number, so dress 3 loads "dressbaby/dress3".
    set_picture(on_baby, engine().services().assets().picture(r.variants + std::to_string(num)));
    show(IndicationObj, false);
    IndicationSequence = r.guide;
    // The bib and the toy have no flag for a variant tap; theirs is set by the drop alone.
    if (r.variant_flag) GameManager::Instance(engine()).*r.variant_flag = true;
    ParticlesPlay();
    TaskPlay();
    AppreciationPlay();
    // Only the soother stops here; the other categories also get a baby sound and the happy
    // animation.
    if (!r.baby_reacts) return;
    babysoundsPlay();
    if (Object* baby = UnicornBabby.get())
        if (auto* animator = required<Animator>(*baby, "animator")) animator->restart(kHappy);
}

void BabyDressing::DressChange(int num) { change(kDress, num); }
void BabyDressing::HatChange(int num) { change(kHat, num); }
void BabyDressing::GlassesChange(int num) { change(kGlasses, num); }
void BabyDressing::SootherChange(int num) { change(kSoother, num); }
void BabyDressing::BibChange(int num) { change(kBib, num); }
void BabyDressing::ToyChange(int num) { change(kToy, num); }
void BabyDressing::ShoesChange(int num) { change(kShoes, num); }

// --- The guide ----------------------------------------------------------------------------------

void BabyDressing::NextItembtnClick() {
    SoundsPlay();
    show(GreyPanel, false);
    show(Scrollers, false);
    // Comes after the list is closed, so the guide points at the next item in an uncovered room.
    IndicationPlay();
    engine().step_finished("list closed");
}

void BabyDressing::IndicationPlay() {
    Object* guide = IndicationObj.get();
    if (guide)
        for (std::size_t i = 0; i < guide->child_count(); ++i) show_child(guide, i, false);
    const GameManager& gm = GameManager::Instance(engine());
    // With these five flags set the guide no longer leads: it shows a random pointer and arms
    // nothing. The bib's pick6 is not required.
    if (gm.pick1 && gm.pick2 && gm.pick3 && gm.pick4 && gm.pick5) {
        show(IndicationObj, true);
        const int pointer = engine().random().range(0, kRandomPointers);
        show_child(guide, static_cast<std::size_t>(pointer), true);
        engine().log().info("coming in Random");
        return;
    }
    show(IndicationObj, true);
    show_child(guide, static_cast<std::size_t>(IndicationSequence), true);
    // Uses the same number as the pointer above, so the item pointed at is the one that can be
    // dragged. After the dress the number is 1: child 1 shows and MainItems[1] is armed.
    arm(at_index(MainItems, IndicationSequence));
}

// --- The room and the panels --------------------------------------------------------------------

void BabyDressing::ToysClicked(int num) {
    Object* room_toy = at_index(ToyCLick, num - 1);
    if (!room_toy) return;
    if (auto* animator = required<Animator>(*room_toy, "animator")) {
        // Enabled first, then restarted from its default state, so another tap plays the animation
        // from the beginning.
        animator->set_enabled(true);
        animator->restart(animator->default_state);
    }
}

void BabyDressing::BtnsClicked(int i) {
    GameManager::Instance(engine()).btnindex = i;
    engine().log().info("Button Position index is = " + std::to_string(i));
}

void BabyDressing::ShareScreenGame() {
    SoundsPlay();
    engine().services().device().share_screenshot();
}

void BabyDressing::LockedBrasletIndex(int num) { counterBtn = num; }
void BabyDressing::CrossUnlock() { show(UnlockPanel, false); }
void BabyDressing::CrossNeedMore() { show(NotEnoughPanel, false); }
void BabyDressing::CrossVideo() { show(VideoPanel, false); }

// --- The baby -----------------------------------------------------------------------------------

void BabyDressingColl::start() { instance = ref<BabyDressingColl>(); }

void BabyDressingColl::on_destroy() {
    // Cleared only if it still points here, as another object started since may have taken its
    // place.
    if (instance.get() == this) instance.reset();
}

// Item n is entry n - 1. The 0 that item_number() gives for a name without a number is refused
// here, as it is in list().
Object* BabyDressingColl::piece(int n) const {
    if (n < 1 || n > static_cast<int>(DressingItems.size())) return nullptr;
    return DressingItems[static_cast<std::size_t>(n - 1)].get();
}

Object* BabyDressingColl::list(int n) const {
    if (n < 1 || n > static_cast<int>(DressingScroller.size())) return nullptr;
    return DressingScroller[static_cast<std::size_t>(n - 1)].get();
}

void BabyDressingColl::IndiOff() {
    if (BabyDressing* d = BabyDressing::instance.get()) {
        show(d->indication, false);
        show(d->HatIndi, false);
    }
}

void BabyDressingColl::hit(Collider& other) {
    BabyDressing* dressing = BabyDressing::instance.get();
    Object& item = other.object();
    const int n = item_number(item.name);
    engine().log().info(" Index is = " + std::to_string(n));
    if (dressing) show(dressing->indication, false);
    // The item disappears and stops colliding, so the same drop is not taken twice.
    // BabyDressDrag::released() undoes both when the player lets go.
    switch_collider(&item, false);
    set_tint(item, kClearWhite);
    IndiOff();
    // An item without a piece and a list of its number puts nothing on (it still goes home).
    Object* on_baby = piece(n);
    Object* its_list = list(n);
    if (!dressing || !on_baby || !its_list) return;
    // The lists are hidden before this item's is shown below; the other way round, the new one
    // would be hidden too.
    dressing->FalseObject();
    show(dressing->Scrollers, true);
    dressing->GridEnter(n);
    on_baby->set_active(true);
    its_list->set_active(true);
    // For "Image2", n is 2: DressingItems[1] and DressingScroller[1] are shown above, and the
    // first dress picture is set here.
    dressing->put_first_piece(n);
    dressing->ParticlesPlay();
    dressing->TaskPlay();
    dressing->AppreciationPlay();
    engine().step_finished("dressed");
}

}  // namespace nestling
