/*
 * Builds the hub scene around one SelectionScene controller, which the builders fill with
 * references and which receives the taps. The strip joins three sources by index: kHubOrder gives
 * the number of places, kEntries the tint and lock, and the game cards the icon. Street, strip,
 * top bar and popups are made in that order, so later ones lie over earlier ones. The top bar also
 * collects two buttons that the popup builder wires afterwards, which fixes the order of those two
 * calls.
 */
#include "content/shell/selection_content.h"

#include <string>

#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/shell/game_cards.h"
#include "content/shell/grown_ups.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_presets.h"
#include "platform/render/widgets.h"
#include "progress/coin_counter.h"
#include "shell/grown_ups_gate.h"
#include "shell/popup_handler.h"
#include "shell/rewarded_ad_adapter.h"
#include "shell/selection_scene.h"

namespace nestling {
namespace {

// The diameter of an entry and of the lock lying on it. Rows at 110 and -110 with a radius of 105
// reach 215 either way, inside the scroller's half height of 225.
constexpr float kEntrySize = 210.0f;
// The strip: entries zigzag between two rows. At the content's rest position (0) the last entry
// sits near the right edge; at the far end of its glide (2300) the first one near the left.
constexpr float kLastX = 490.0f;
// Chosen so that the first entry stands 150 in from the left edge when the content is at its far
// end. With a far end of 2300 this is -2790, and -2790 + 2300 = -490 on screen.
constexpr float kFirstX = -640.0f + 150.0f - SelectionScene::kContentFar.x;
constexpr float kRowY = 110.0f;
// Where the car waits, off the left edge, until the strip has shown itself.
constexpr Vec3 kCarStart{-900.0f, -121.0f, 0.0f};
constexpr const char* kLockPlacement = "Hub Unlock";

// What the strip needs beyond the game's card. The index links the two, and it is also what a tap
// passes to the hub.
struct Entry {
    int index;
    Color tint;
    const char* lock;  // the lock overlay's name, which is its saved key; nullptr when open
};

constexpr Color kRose{1.0f, 0.78f, 0.85f, 1.0f};
constexpr Color kLilac{0.82f, 0.76f, 0.96f, 1.0f};
constexpr Color kLemon{1.0f, 0.93f, 0.6f, 1.0f};

// One per index of the hub's table, in kHubOrder; each shows its game's card.
const Entry kEntries[] = {
    {12, kLilac, nullptr},
    {22, palette::kPeach, nullptr},
    {8, palette::kMint, nullptr},
    {7, kLilac, nullptr},
    {2, palette::kMint, nullptr},
    {3, palette::kPeach, nullptr},
    {27, kLilac, "HubLockMomRoom"},
    {26, kLemon, "HubLockMakeOver"},
    {4, kRose, nullptr},
    {24, kRose, nullptr},
    {9, palette::kPeach, "HubLockCrawling"},
    {5, kLemon, nullptr},
    {20, palette::kSky, "HubLockPlaytime"},
    {10, kRose, nullptr},
    {21, palette::kMint, nullptr},
    {11, kLemon, nullptr},
    {6, palette::kSky, nullptr},
    {1, palette::kSky, nullptr},
};
// This checks the count only. The order must be kept by hand, because the strip takes its rows
// from kEntries by position.
static_assert(std::size(kEntries) == kHubOrder.size());

// A linear search by hub index, where game_card searches by scene name. The fallback returns the
// first card, so the result is always a valid reference.
const GameCard& card_of_index(int index) {
    for (const GameCard& c : game_cards())
        if (c.index == index) return c;
    return game_cards().front();  // every index of the strip has a card (tested)
}

// Spreads the entries evenly from kFirstX to kLastX, even places in the upper row and odd ones in
// the lower. With 18 entries the step is 3280 / 17, about 193: place 0 is at (-2790, 110), place 1
// at about (-2597, -110) and place 17 at (490, -110). Dividing by the count less one puts the last
// entry exactly on kLastX.
Vec2 entry_position(std::size_t k) {
    const float step = (kLastX - kFirstX) / static_cast<float>(kHubOrder.size() - 1);
    return {kFirstX + step * static_cast<float>(k), k % 2 == 0 ? kRowY : -kRowY};
}

// Three white dots in the gap between neighbouring entries: the path the strip follows.
void path_dots(Object& content, std::size_t k) {
    // Reads place k + 1 as well, so k must stop one short of the last entry.
    const Vec2 a = entry_position(k), b = entry_position(k + 1);
    // Neighbours are about 293 apart, so the outer dots lie about 114 from the nearer centre. Less
    // the dot's radius of 9, that just clears the entry's radius of 105; a larger entry or dot
    // would need fractions nearer the middle.
    for (const float t : {0.39f, 0.5f, 0.61f}) {
        Object& dot = ui::decor(content, "PathDot", {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t},
                                {18, 18}, {1, 1, 1, 0.9f});
        dot.get<Image>()->corner_radius = 9;
    }
}

// What a lock does as it opens: one burst of sparkles, moved to the lock, and a chime.
struct LockOpening {
    Ref<ParticleSystem> effect;
    Ref<AudioSource> sound;
};

// Makes a single effect and a single sound, which all the locks share through references. They
// live on a scene object outside the strip, so they do not scroll with it or vanish with a lock.
LockOpening lock_opening(Scene& s, Assets& art) {
    Object& fx = s.create("LockOpenEffect");
    auto& sparkles = fx.add<ParticleSystem>(celebration(Celebration::Stars),
                                            std::vector<Sprite>{art.picture("emoji/sparkles")});
    sparkles.sorting_order = 50;  // over the strip
    return {sparkles.ref<ParticleSystem>(), add_sound(fx, "LockOpenSound", "sounds/sparkle")};
}

// Covers an entry with a half-clear disc of the same size that has a button of its own. As a child
// of the entry it scrolls along with it. The name given to the disc doubles as its saved key, so
// renaming a lock in kEntries would lose track of what a child has already opened.
void lock_overlay(Object& entry, const char* name, SelectionScene& hub, Assets& art,
                  const LockOpening& opening) {
    Object& lock = ui::image(entry, name, {0, 0}, {kEntrySize, kEntrySize}, {1, 1, 1, 0.45f},
                             art.picture("ui/disc"));
    lock.add<Button>();
    auto& adapter = lock.add<RewardedAdAdapter>();
    adapter.PlacementName = kLockPlacement;
    adapter.OpenEffect = opening.effect;
    adapter.OpenSound = opening.sound;
    ui::decor(lock, "LockPicture", {0, 10}, {110, 110}, {}, art.picture("emoji/lock"));
    Object& badge =
        ui::decor(lock, "VideoBadge", {62, -62}, {74, 74}, palette::kSun, art.picture("ui/disc"));
    ui::decor(badge, "VideoPicture", {0, 2}, {46, 46}, {}, art.picture("emoji/clapper"));
    // Added in strip order from the left: Mommy's room, make-up, crawling, playtime.
    hub.LockImagesBtn.push_back(lock.ref());
}

// Builds a fixed scroller with a moving Content object inside it; dots, buttons and locks are all
// children of Content, so shifting that one object moves the whole strip.
void build_strip(Object& c, SelectionScene& hub, Assets& art, const LockOpening& opening) {
    // The scroll view catches drags in the gaps between the buttons too.
    Object& scroller = ui::image(c, "Scroller", {0, 60}, {1280, 450}, {1, 1, 1, 0});
    auto& view = scroller.add<ScrollView>();
    view.horizontal = true;
    // The limits apply to the content's position, not to the entries: 0 shows the right end and
    // kContentFar.x the left end.
    view.min_position = {0, 0};
    view.max_position = {SelectionScene::kContentFar.x, 0};
    view.set_enabled(false);  // the hub switches it on
    Object& content = scroller.create_child("Content");
    content.transform.set_rect({1280, 450});
    view.content = content.ref();
    hub.Scroller = scroller.ref();
    hub.Content = content.ref();

    // Dots for all 17 gaps go in before any button, so the buttons lie over them. Writing k + 1 <
    // size rather than k < size - 1 avoids unsigned wrap-around if the table were ever empty.
    for (std::size_t k = 0; k + 1 < kHubOrder.size(); ++k) path_dots(content, k);
    const Sprite disc = art.picture("ui/disc");
    for (std::size_t k = 0; k < kHubOrder.size(); ++k) {
        const Entry& e = kEntries[k];
        Object& b =
            ui::round_button(content, "Game" + std::to_string(e.index), entry_position(k),
                             kEntrySize, e.tint, disc, art.picture(card_of_index(e.index).icon));
        const int index = e.index;
        // The listener keeps a Ref and a copy of the index, so it does not depend on the local
        // variables or on the hub still being alive.
        Ref<SelectionScene> target = hub.ref<SelectionScene>();
        b.get<Button>()->add_listener([target, index] {
            if (SelectionScene* h = target.get()) h->SceneLoad(index);
        });
        // Added last, so the lock lies over the button's picture.
        if (e.lock) lock_overlay(b, e.lock, hub, art, opening);
    }
}

Animator& babble_about(Object& baby) {
    auto& a = baby.add<Animator>();
    a.add_state("BabySelection", Clip{.tracks = {bob(10.0f, 1.6f), wiggle(6.0f, 2.4f)}});
    return a;
}

// The car's position is relative to the road, which sits at -180, so its -121 comes out at -301 on
// the canvas. The wheels are children of the car and travel with it.
void build_street(Object& c, SelectionScene& hub, Assets& art) {
    Object& road = c.create_child("Road");
    road.transform.set_rect({1280, 200});
    road.transform.set_local_position({0, -180, 0});
    Object& car =
        ui::decor(road, "car", {kCarStart.x, kCarStart.y}, {240, 150}, {}, art.picture("hub/car"));
    hub.tire1 = ui::decor(car, "tire1", {-58, -47}, {54, 54}, {}, art.picture("ui/wheel")).ref();
    hub.tire2 = ui::decor(car, "tire2", {58, -47}, {54, 54}, {}, art.picture("ui/wheel")).ref();
    hub.car = car.ref();

    // The game's own newborn, as the bath and the birth show it.
    const Sprite baby = art.picture("characters/baby_swaddled");
    const Vec2 size{104, 130};
    Object& first = ui::decor(c, "Baby", {-540, -205}, size, {}, baby);
    babble_about(first);
    // The first baby has its own field; the other two, "Baby2" and "Baby3", go into the Babies
    // list.
    hub.Baby = first.ref();
    const Vec2 others[] = {{40, -219}, {545, -205}};
    for (int i = 0; i < 2; ++i) {
        Object& b = ui::decor(c, "Baby" + std::to_string(i + 2), others[i], size, {}, baby);
        babble_about(b);
        hub.Babies.push_back(b.ref());
    }
}

// Appends to opens the help button first and the coins button second; build_popups relies on that
// order.
void build_top_bar(Object& c, SelectionScene& hub, Assets& art, std::vector<Object*>& opens) {
    const Sprite disc = art.picture("ui/disc");
    Object& home = ui::action_button(c, "Home", ui::Action::Home, {-565, 325});
    ui::on_click(home, hub, &SelectionScene::Home);
    opens.push_back(&ui::round_button(c, "HelpButton", {-435, 325}, 116, palette::kMint, disc,
                                      art.picture("emoji/point_up")));

    Object& coins = ui::image(c, "CoinsButton", {505, 330}, {230, 96}, palette::kWhite);
    // Half the height of 96, which rounds the ends fully.
    coins.get<Image>()->corner_radius = 48;
    coins.add<Button>();
    ui::decor(coins, "CoinPicture", {-70, 0}, {76, 76}, {}, art.picture("ui/coin"));
    // The count is filled in while building, and the text is also handed to the hub through
    // starstext.
    Object& count =
        ui::text(coins, "Coins", shown_coins(c.engine()), {35, 0}, {130, 80}, 58, palette::kPlum);
    hub.starstext = count.get<Text>()->ref<Text>();
    opens.push_back(&coins);
}

void close_button(Object& card, const char* name, Vec2 at, SelectionScene& hub,
                  void (SelectionScene::*handler)()) {
    Object& x = ui::action_button(card, name, ui::Action::Close, at, 110);
    ui::on_click(x, hub, handler);
}

// Only shows the popup; hiding it again is left to the hub's handlers on the close buttons.
void show_on_click(Object& button, Object& popup) {
    Ref<Object> target = popup.ref();
    button.get<Button>()->add_listener([target] {
        if (Object* p = target.get()) p->set_active(true);
    });
}

void build_popups(Object& c, SelectionScene& hub, Assets& art, const std::vector<Object*>& opens) {
    // [0] the coins: what they are for, in pictures.
    ui::Popup coins = ui::popup(c, "CoinsPopup", {700, 480}, palette::kCream);
    ui::decor(coins.card, "CoinsPicture", {0, 70}, {200, 200}, {}, art.picture("ui/coin"));
    ui::decor(coins.card, "CoinsStar", {-170, 120}, {90, 90}, {}, art.picture("emoji/star"));
    ui::decor(coins.card, "CoinsHeart", {170, 120}, {90, 90}, {}, art.picture("emoji/heart"));
    ui::text(coins.card, "CoinsText", "Finish a game to win coins!", {0, -110}, {620, 70}, 44,
             palette::kPlum);
    close_button(coins.card, "CrossFull", {300, 190}, hub, &SelectionScene::CrossFull);

    // [1] how to play: swipe the strip, tap a picture.
    ui::Popup help = ui::popup(c, "HelpPopup", {700, 460}, palette::kCream);
    Object& swipe = ui::decor(help.card, "HelpSwipe", {-200, 40}, {170, 170}, {},
                              art.picture("emoji/point_right"));
    // The movement takes 0.9 s of a 1.3 s clip, which leaves a pause of 0.4 s after each swipe.
    swipe.add<Animator>().add_state("Swipe",
                                    Clip{.tracks = {move_by({120, 0}, 0.9f)}, .length = 1.3f});
    Object& tap =
        ui::decor(help.card, "HelpTap", {170, 40}, {170, 170}, {}, art.picture("emoji/point_up"));
    tap.add<Animator>().add_state("Tap", Clip{.tracks = {squash({0.85f, 0.85f}, 0.8f)}});
    ui::text(help.card, "HelpText", "Swipe, then tap a picture!", {0, -140}, {640, 70}, 44,
             palette::kPlum);
    close_button(help.card, "Crosshalf", {300, 180}, hub, &SelectionScene::Crosshalf);

    // [2] rate us: five stars and a heart; yes opens the store page.
    ui::Popup rate = ui::popup(c, "RatePopup", {720, 480}, palette::kCream);
    for (int i = 0; i < 5; ++i)
        ui::decor(rate.card, "RateStar" + std::to_string(i + 1),
                  {-240.0f + 120.0f * static_cast<float>(i), 110}, {100, 100}, {},
                  art.picture("emoji/star"));
    ui::decor(rate.card, "RateHeart", {0, -40}, {130, 130}, {}, art.picture("emoji/heart"));
    Object& yes = ui::action_button(rate.card, "RateYes", ui::Action::Confirm, {0, -170}, 130);
    // Two listeners on one button: the tap asks for the rating and also dismisses this popup.
    ui::on_click(yes, hub, &SelectionScene::YesRateApp);
    ui::on_click(yes, hub, &SelectionScene::CrossRate);
    close_button(rate.card, "CrossRate", {310, 190}, hub, &SelectionScene::CrossRate);

    // The order sets the numbers used in the comments above. It differs from opens, where help
    // comes before coins, so the two lists cannot be paired by index.
    hub.PopUps = {coins.root.ref(), help.root.ref(), rate.root.ref()};
    hub.ThankYou = add_thank_you(c).ref();
    hub.Gate = add_grown_ups_gate(c).ref<GrownUpsGate>();
    show_on_click(*opens[0], help.root);
    show_on_click(*opens[1], coins.root);

    Object& pacing_object = c.create_child("PopUpHandeler");
    auto& pacing = pacing_object.add<PopupHandler_LW>();
    // The pacing component and PopUps[2] refer to the same rate popup.
    pacing.RatePopup = rate.root.ref();
    pacing.set_enabled(false);  // the hub switches it on after a mini-game
    hub.PopUpHandeler = pacing_object.ref();
}

}  // namespace

void selection_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    Object& c = ui::canvas(s, "Canvas", 0);
    ui::decor(c, "Backdrop", {0, 0}, {1280, 800}, {}, art.picture("hub/backdrop"));

    auto& hub = s.create("HubController").add<SelectionScene>();
    build_street(c, hub, art);
    // The temporary lasts until build_strip returns, and each lock copies the references it needs,
    // so nothing points back to it.
    build_strip(c, hub, art, lock_opening(s, art));
    std::vector<Object*> opens;
    // Must run before build_popups, which reads opens[0] and opens[1] without checking the size.
    build_top_bar(c, hub, art, opens);
    build_popups(c, hub, art, opens);
}

}  // namespace nestling
