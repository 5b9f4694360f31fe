/*
 * Builds the dressing scene and wires it to its controller: a baby with a drop target, a wardrobe
 * of items to drag onto it, and a list of variants per category whose buttons call back into the
 * controller. The tables at the top drive the building. A category's number, from 1 to
 * kCategories, ties the parts together: it names items and buttons and fixes the order of the
 * pieces and lists handed to the controller and the drop target. The controller must exist first,
 * and the baby must be added before the lists, which also register with its drop target.
 */
#include "content/baby/dressing_content.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/characters/dressing_baby.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/progress/item_lock.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_dress_drag.h"
#include "scenes/baby/baby_dressing.h"

namespace nestling {
namespace {

using Category = BabyDressing::Category;

// Sorting orders of the scene's canvases. Each wardrobe item has a canvas of its own at kItemOrder
// + 1, so kGuideOrder has to stay above that for the pointers to show over the items.
constexpr int kRoomOrder = 10;
constexpr int kItemOrder = 20;
constexpr int kListOrder = 30;
constexpr int kHudOrder = 50;
constexpr int kGuideOrder = 25;
constexpr int kPanelOrder = 140;
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// The baby's drawing is 400 x 500 units; it is shown kBabyScale times that, centred here.
constexpr Vec2 kBabyAt{-30.0f, -20.0f};
constexpr float kBabyScale = 1.0f;

// Each category: its item's cell in the wardrobe, its list's variants and their pictures.
struct Wardrobe {
    Category category;
    Vec2 cell;               // canvas units
    const char* variants;    // picture path prefix
    std::vector<int> shown;  // the variants of its list, in list order
    // Called with the variant's number, not its place in the list: the first toy button passes 9.
    void (BabyDressing::*change)(int);
};

// In the order of the wardrobe's cells, top left to bottom right.
const std::array<Wardrobe, BabyDressing::kCategories>& wardrobe() {
    // Built on the first call and shared from then on. The dress has to stay at entry 0, because
    // the drag hint takes its starting cell from there; other lookups go by category.
    static const std::array<Wardrobe, BabyDressing::kCategories> table = {{
        {Category::kDress,
         {-507, 198},
         "dressbaby/dress",
         {1, 2, 3, 4, 5, 6, 7, 8},
         &BabyDressing::DressChange},
        {Category::kHat,
         {-373, 198},
         "headwear/",
         {1, 2, 3, 4, 5, 6, 7, 8},
         &BabyDressing::HatChange},
        {Category::kGlasses,
         {-507, 92},
         "glasses/",
         {1, 2, 3, 4, 5, 6},
         &BabyDressing::GlassesChange},
        {Category::kSoother,
         {-373, 92},
         "pacifier/",
         {1, 2, 3, 4, 5, 6},
         &BabyDressing::SootherChange},
        {Category::kBib, {-507, -17}, "bib/", {1, 2, 3, 4, 5, 6, 7, 8}, &BabyDressing::BibChange},
        {Category::kShoes,
         {-373, -17},
         "shoes/Shoe",
         {1, 2, 3, 4, 5, 6},
         &BabyDressing::ShoesChange},
        // The toy list starts with the baby's first toy, toy 9.
        {Category::kToy,
         {-440, -136},
         "toy/toy",
         {9, 1, 2, 3, 4, 5, 6, 7, 8},
         &BabyDressing::ToyChange},
    }};
    return table;
}

// The pictures the wardrobe's items show: each category's first piece.
const char* item_picture(Category c) {
    switch (c) {
        case Category::kBib:
            return "bib/8";
        case Category::kDress:
            return "dressbaby/dress1";
        case Category::kHat:
            return "headwear/1";
        case Category::kGlasses:
            return "glasses/1";
        case Category::kSoother:
            return "pacifier/1";
        case Category::kToy:
            return "toy/toy9";
        case Category::kShoes:
            return "shoes/Shoe1";
    }
    // Reached only for a value that matches none of the cases above.
    return "";
}

// The variants sold for coins: their saved keys (unique in the game) and prices.
struct Offer {
    Category category;
    int variant;
    int price;
    const char* key;
};
// Each category and variant here must also be in the wardrobe table: add_lists finds the button to
// lock by a name made of the two, and a missing name makes the lookup throw.
constexpr std::array<Offer, 7> kOffers = {{
    {Category::kDress, 7, 20, "Lock_BabyDressing_Dress7"},
    {Category::kDress, 8, 30, "Lock_BabyDressing_Dress8"},
    {Category::kHat, 4, 20, "Lock_BabyDressing_Crown"},
    {Category::kGlasses, 6, 10, "Lock_BabyDressing_Glasses6"},
    {Category::kBib, 7, 10, "Lock_BabyDressing_Bib7"},
    {Category::kShoes, 6, 10, "Lock_BabyDressing_Shoes6"},
    {Category::kToy, 8, 20, "Lock_BabyDressing_Soccer"},
}};

// The guide's order: MainItems and the guide's children (see BabyDressing).
constexpr std::array<Category, BabyDressing::kCategories> kGuided = {
    Category::kDress, Category::kHat, Category::kGlasses, Category::kSoother,
    Category::kShoes, Category::kBib, Category::kToy,
};

constexpr float kItemSize = 112.0f;
constexpr Vec2 kListAt{400.0f, 0.0f};
constexpr Vec2 kListSize{420.0f, 560.0f};
// Rings are 12 wider than their cells, so at this pitch the rings of neighbours (120 + 12 = 132)
// just meet. Three columns take 396 of the list's 420 units.
constexpr float kVariantPitch = 132.0f;
constexpr float kVariantSize = 120.0f;

// What the building steps share. Only add_baby takes it as non-const, since it fills in `coll`;
// the later steps still change the scene and the controller through the references.
struct Builder {
    Scene& scene;
    Assets& art;
    BabyDressing& dressing;
    BabyDressingColl* coll = nullptr;  // on the baby, once it is there
};

// Holds the controller by Ref and looks it up at each tap, so a tap after the controller is gone
// does nothing. The object must already have a Button.
template <class F>
void on_click(Object& button, BabyDressing& dressing, F action) {
    Ref<BabyDressing> to = dressing.ref<BabyDressing>();
    button.get<Button>()->add_listener([to, action] {
        if (BabyDressing* d = to.get()) action(*d);
    });
}

// Returns the controller's own vector, so whatever the caller pushes or assigns lands in the
// controller directly.
std::vector<Ref<Object>>& shines_of(BabyDressing& d, Category c) {
    switch (c) {
        case Category::kBib:
            return d.bibShine;
        case Category::kDress:
            return d.DressShine;
        case Category::kHat:
            return d.HatShine;
        case Category::kGlasses:
            return d.GlassesShine;
        case Category::kSoother:
            return d.SootherShine;
        case Category::kToy:
            return d.Toyshine;
        case Category::kShoes:
            return d.ShoeShine;
    }
    return d.DressShine;
}

// Maps a category to the controller's field for the piece worn on the baby. The field is empty
// until add_baby has copied it from the rig.
Ref<Object>& piece_field(BabyDressing& d, Category c) {
    switch (c) {
        case Category::kBib:
            return d.Bib;
        case Category::kDress:
            return d.Dress;
        case Category::kHat:
            return d.hat;
        case Category::kGlasses:
            return d.Glasses;
        case Category::kSoother:
            return d.soother;
        case Category::kToy:
            return d.toy;
        case Category::kShoes:
            return d.Shoes;
    }
    return d.Dress;
}

void add_baby(Builder& b, Object& room) {
    BabyDressing& d = b.dressing;
    DressingBaby rig = add_dressing_baby(room, "Baby", b.art, kBabyAt, kBabyScale);
    d.UnicornBabby = rig.baby.ref();
    d.Dress = rig.dress.ref();
    d.Bib = rig.bib.ref();
    d.Shoes = rig.shoes.ref();
    d.soother = rig.soother.ref();
    d.Glasses = rig.glasses.ref();
    d.hat = rig.hat.ref();
    d.toy = rig.toy.ref();
    // The target the items are dropped on: the baby's head and body.
    const Vec2 body{300.0f * kBabyScale, 440.0f * kBabyScale};
    // Fully transparent: it is there for its collider, a trigger that detects overlaps without
    // pushing anything.
    Object& target = ui::decor(rig.baby, "BabyCol", {0, 0}, body, kClear);
    target.add<BoxCollider2D>(body).is_trigger = true;
    b.coll = &target.add<BabyDressingColl>();
    // Goes by category number, so entry n - 1 is the piece of category n. It reads the
    // controller's fields, so they have to be set from the rig before this. DressingScroller is
    // filled in the same order, so one index fits both.
    for (int n = 1; n <= BabyDressing::kCategories; ++n)
        b.coll->DressingItems.push_back(piece_field(d, static_cast<Category>(n)));
}

// The wardrobe and its seven items, the guide's pointers and the drag hints.
void add_wardrobe(const Builder& b, Object& room) {
    ui::decor(room, "Wardrobe", {-440, 30}, {378, 504}, palette::kWhite,
              b.art.picture("dressing/wardrobe"));
    Object& items = ui::canvas(b.scene, "WardrobeItems", kItemOrder);
    Object& guide_layer = ui::canvas(b.scene, "WardrobeGuide", kGuideOrder);
    Object& guide = guide_layer.create_child("IndicationObj");
    guide.transform.set_rect({1280, 800});
    b.dressing.IndicationObj = guide.ref();
    // MainItems and the guide's children grow together here, so item i and pointer i belong to the
    // same category, the one at kGuided[i].
    for (std::size_t i = 0; i < kGuided.size(); ++i) {
        // The result is used without a check against end(), so every category in kGuided needs an
        // entry in the wardrobe table.
        const Wardrobe& w = *std::find_if(wardrobe().begin(), wardrobe().end(),
                                          [&](auto& x) { return x.category == kGuided[i]; });
        const int n = static_cast<int>(w.category);
        Object& item = ui::image(items, "Image" + std::to_string(n), w.cell, {kItemSize, kItemSize},
                                 palette::kWhite, b.art.picture(item_picture(w.category)));
        item.tag = "Items";
        item.get<Image>()->preserve_aspect = true;
        item.add<Canvas>().sorting_order = kItemOrder + 1;
        // The box is 67.2 units wide, smaller than the picture. Rows are as little as 106 apart,
        // so 112-unit pictures overlap a little at their edges while the boxes stay clear of each
        // other.
        auto& box = item.add<BoxCollider2D>(Vec2{kItemSize * 0.6f, kItemSize * 0.6f});
        box.is_trigger = true;
        auto& drag = item.add<BabyDressDrag>();
        // The first guided item and the two the guide never reaches can be carried at once.
        const bool armed = i == 0 || i >= BabyDressing::kGuidedItems;
        // The collider and the drag are switched as a pair. Items between the first and the
        // unguided ones start with both off.
        box.set_enabled(armed);
        drag.set_enabled(armed);
        b.dressing.MainItems.push_back(item.ref());

        Object& pointer = ui::decor(guide, "Guide" + std::to_string(i + 1), w.cell + Vec2{24, 44},
                                    {70, 70}, palette::kWhite, b.art.picture("ui/point_down"));
        pointer.add<DownArrowEffect>();
        // Only the first pointer shows at the start, matching the first item, which is armed.
        pointer.set_active(i == 0);
    }
    // The first drag's hint: a hand that carries the dress to the baby.
    const Vec2 dress = wardrobe()[0].cell;
    Object& hand = ui::decor(guide_layer, "DressHint", dress + Vec2{30, -40}, {90, 90},
                             palette::kWhite, b.art.picture("emoji/point_up"));
    // The travel is measured from cell to baby, while the hand starts at an offset from the cell,
    // so it keeps that offset at the end: from (-477, 158) it moves by (477, -218) to (0, -60).
    // The fade takes the same 1.6 seconds, so the hand is gone as it arrives.
    const Vec2 to_baby = kBabyAt - dress;
    hand.add<Animator>().add_state(
        "carry", Clip{.tracks = {move_by({to_baby.x, to_baby.y}, 1.6f), fade(1, 0, 1.6f)}});
    b.dressing.indication = hand.ref();
    Object& glow = ui::decor(guide_layer, "BabyHint", kBabyAt + Vec2{0, -40}, {280, 280},
                             {1.0f, 1.0f, 1.0f, 0.7f}, b.art.picture("dressing/shine"));
    glow.add<Animator>().add_state("pulse", Clip{.tracks = {squash({1.08f, 1.08f}, 1.2f)}});
    b.dressing.HatIndi = glow.ref();
}

// The list panel: one list of variant buttons per category, each button with its glow ring
// (its highlight) as child 0, and the close button that moves the guide on.
void add_lists(const Builder& b) {
    BabyDressing& d = b.dressing;
    Object& layer = ui::canvas(b.scene, "DressingLists", kListOrder);
    Object& grey = ui::image(layer, "GreyPanel", {-440, 30}, {420, 560}, {1.0f, 1.0f, 1.0f, 0.55f});
    grey.get<Image>()->corner_radius = 34;
    grey.set_active(false);
    d.GreyPanel = grey.ref();

    Object& panel = ui::image(layer, "Scrollers", kListAt, kListSize, palette::kCream);
    panel.get<Image>()->corner_radius = 40;
    d.Scrollers = panel.ref();
    // One slot more than there are categories, so that a category's number is its index; slot 0
    // stays null. The lists are made in wardrobe order and read back below in number order.
    std::array<Object*, BabyDressing::kCategories + 1> lists{};
    // Finds a pick button by name when the locks are added; needed only while this function runs.
    std::map<std::string, Object*> buttons;
    for (const Wardrobe& w : wardrobe()) {
        const int n = static_cast<int>(w.category);
        Object& list = panel.create_child("List" + std::to_string(n));
        list.transform.set_rect(kListSize);
        lists[static_cast<std::size_t>(n)] = &list;
        std::vector<Ref<Object>>& shines = shines_of(d, w.category);
        const int count = static_cast<int>(w.shown.size());
        const int columns = 3;
        for (int k = 0; k < count; ++k) {
            const int num = w.shown[static_cast<std::size_t>(k)];
            // Column 0, 1 or 2 becomes -1, 0 or 1 pitches from the middle, and rows go down from
            // 190. For k = 4 that is column 1 and row 1: x = 0, y = 190 - 132 = 58. Nine variants
            // fill three rows, the last at y = -74, which leaves room for the close button at
            // -200.
            const float x = kVariantPitch * static_cast<float>(k % columns - 1);
            const float y = 190.0f - kVariantPitch * static_cast<float>(k / columns);
            Object& cell =
                ui::image(list, "Variant" + std::to_string(n) + "_" + std::to_string(num), {x, y},
                          {kVariantSize, kVariantSize}, palette::kWhite);
            cell.get<Image>()->corner_radius = 30;
            // Has to be created before the button to be the cell's child 0.
            Object& shine = ui::decor(cell, "Shine" + std::to_string(num), {0, 0},
                                      {kVariantSize + 12, kVariantSize + 12}, palette::kWhite,
                                      b.art.picture("dressing/shine"));
            shine.set_active(false);
            shines.push_back(shine.ref());
            Object& button =
                ui::button(cell, "Pick" + std::to_string(n) + "_" + std::to_string(num), {0, 0},
                           {kVariantSize - 16, kVariantSize - 16}, palette::kWhite, "",
                           b.art.picture(w.variants + std::to_string(num)));
            button.get<Image>()->preserve_aspect = true;
            buttons[button.name] = &button;
            // The method pointer and the number are captured by value, since the loop's variables
            // are gone when the tap comes.
            on_click(button, d, [change = w.change, num](BabyDressing& bd) { (bd.*change)(num); });
        }
        // The toy list lights entry num for variant num: its rings in that order, the first
        // toy's ring first and again last (see BabyDressing).
        if (w.category == Category::kToy && !shines.empty()) {
            // The rings arrive in list order, 9, 1, 2 to 8. The result has ten entries: 9, 1 to 8,
            // 9. Index num then gives the ring of toy num, with index 0 also giving toy 9's. The
            // other categories keep list order, where variant num is at num - 1.
            std::vector<Ref<Object>> by_num(shines.begin() + 1, shines.end());
            by_num.insert(by_num.begin(), shines.front());
            by_num.push_back(shines.front());
            // `shines` refers to the controller's vector, so this replaces the rings there.
            shines = std::move(by_num);
        }
        list.set_active(false);
    }
    // Registers each list twice, with the controller and with the drop target, at index n - 1 in
    // both. `coll` is null until add_baby has run.
    for (int n = 1; n <= BabyDressing::kCategories; ++n) {
        Object& list = *lists[static_cast<std::size_t>(n)];
        d.Scoller.push_back(list.ref());
        b.coll->DressingScroller.push_back(list.ref());
    }
    for (const Offer& o : kOffers) {
        const std::string name =
            "Pick" + std::to_string(static_cast<int>(o.category)) + "_" + std::to_string(o.variant);
        // Runs after all the lists are built, so that every button it may name is in the map.
        Object& lock = add_item_lock(d, *buttons.at(name), o.key, o.price);
        // Passes the variant alone, without its category: dress 8 and toy 8 both arrive as 8.
        on_click(lock, d, [v = o.variant](BabyDressing& bd) { bd.LockedBrasletIndex(v); });
    }
    Object& close = ui::action_button(panel, "ListClose", ui::Action::Confirm, {0, -200});
    ui::on_click(close, d, &BabyDressing::NextItembtnClick);
    // The panel and each list in it start inactive, so showing a list takes activating both.
    panel.set_active(false);
}

// The room's toys: tap one and it wiggles.
void add_room_toys(const Builder& b, Object& room) {
    struct RoomToy {
        const char* picture;
        Vec2 at;
    };
    const std::array<RoomToy, 3> toys = {{
        {"emoji/teddy", {230, -190}},
        {"emoji/duck", {-250, -230}},
        {"emoji/balloon", {470, -80}},
    }};
    for (std::size_t i = 0; i < toys.size(); ++i) {
        // Numbered from 1, so the toy passed as num is at ToyCLick[num - 1].
        const int num = static_cast<int>(i) + 1;
        Object& toy = ui::button(room, "RoomToy" + std::to_string(num), toys[i].at, {110, 110},
                                 palette::kWhite, "", b.art.picture(toys[i].picture));
        toy.get<Image>()->preserve_aspect = true;
        auto& a = toy.add<Animator>();
        // Both tracks run three times 0.3 seconds, so they end together after 0.9 seconds, and the
        // clip does not loop.
        a.add_state("wiggle", Clip{.tracks = {repeat(wiggle(12.0f, 0.3f), 3),
                                              repeat(squash({1.1f, 0.92f}, 0.3f), 3)},
                                   .loop = false});
        a.default_state = "wiggle";
        // With a default state set, an enabled animator would wiggle as soon as the scene starts;
        // it stays off until it is switched on.
        a.set_enabled(false);
        on_click(toy, b.dressing, [num](BabyDressing& d) { d.ToysClicked(num); });
        b.dressing.ToyCLick.push_back(toy.ref());
    }
}

}  // namespace

void dressing_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& dressing = s.create("DressingController").add<BabyDressing>();
    // Replaces only the Feedback part of the controller; the fields of BabyDressing itself are
    // untouched.
    static_cast<Feedback&>(dressing) = add_feedback_pool(s);
    for (int i = 1; i <= 7; ++i) {
        const std::string n = std::to_string(i);
        // Pushed in order, so babble n is at index n - 1.
        dressing.babsounds.push_back(add_sound(s, "BabySound" + n, "sounds/babble" + n));
    }
    Builder b{s, art, dressing};

    Object& backdrop = ui::canvas(s, "Backdrop", -100);
    ui::decor(backdrop, "DressingRoom", {0, 0}, {1280, 800}, palette::kWhite,
              art.picture("dressing/room"));
    Object& room = ui::canvas(s, "Room", kRoomOrder);
    add_room_toys(b, room);
    // Has to come before add_lists, which uses the drop target stored in the builder here.
    add_baby(b, room);
    add_wardrobe(b, room);
    add_lists(b);

    Object& panels = ui::canvas(s, "DressingPanels", kPanelOrder);
    dressing.UnlockPanel =
        add_message_panel(panels, "UnlockPanel", "Buy new clothes with your coins!",
                          ui::call(dressing, &BabyDressing::CrossUnlock))
            .ref();
    dressing.VideoPanel = add_message_panel(panels, "VideoPanel", "Watch a video for new clothes!",
                                            ui::call(dressing, &BabyDressing::CrossVideo))
                              .ref();
    MiniGameHud hud = add_mini_game_hud(s, dressing, kHudOrder);
    Object& share = ui::round_button(hud.canvas, "Share", {330, 330}, 100, palette::kSky,
                                     art.picture("ui/disc"), art.picture("emoji/camera"));
    ui::on_click(share, dressing, &BabyDressing::ShareScreenGame);
}

}  // namespace nestling
