/*
 * Builds the scene where mom gets dressed: her figure, a shelf of category icons to drag onto her,
 * and a panel that holds one list of variants per category. One controller, MomDressing, receives
 * refs to what is built here, and the drop target on mom is given her garments and the same lists.
 * A single table ties a category to its icon, pictures, handler and highlight rings, and both the
 * shelf and the lists are generated from it. Mom has to be built before the lists, because they
 * register with her drop target. Some of the controller's vectors are filled by category number
 * and others by guide order, so the order of the pushes matters.
 */
#include "content/mom/dressing_content.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/characters/dressing_mother.h"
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
#include "scenes/mom/mom_dressing.h"

namespace nestling {
namespace {

using Category = MomDressing::Category;

// Canvas orders, back to front. The icons draw at kItemOrder + 1, so the guide's pointers at 25
// still cover them, and the lists at 30 cover both.
constexpr int kRoomOrder = 10;
constexpr int kItemOrder = 20;
constexpr int kGuideOrder = 25;
constexpr int kListOrder = 30;
constexpr int kHudOrder = 50;
constexpr int kPanelOrder = 140;
constexpr Color kWhite = palette::kWhite;
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// Her drawing is 260 x 500 units (that of characters/mom_standing), shown kMomScale times that.
constexpr Vec2 kMomAt{-20.0f, -10.0f};
// The drawing comes to 312 x 600 units at this scale. Her rig, the drop target and the clothes
// glow all take the same constant, so they stay in step when it changes.
constexpr float kMomScale = 1.2f;

// The categories by their number, with their icon's place on the shelf, their variants and
// the handler a variant calls.
struct Shelf {
    Category category;
    Vec2 cell;
    const char* pictures;  // this + variant number
    int variants;
    // Called with the variant number, which counts from 1.
    void (MomDressing::*change)(int);
    // The controller's vector that takes this category's rings. They are pushed in variant order,
    // so variant n is at n - 1.
    std::vector<Ref<Object>> MomDressing::*shines;
};
// The rows follow the shelf's layout, not the category numbers: dress is first here, while crown
// is number 1. Look a row up with of() instead of indexing by number.
const std::array<Shelf, MomDressing::kCategories>& shelf() {
    static const std::array<Shelf, MomDressing::kCategories> table = {{
        {Category::kDress,
         {-507, 198},
         "dress/dress",
         6,
         &MomDressing::DressChange,
         &MomDressing::DressShine},
        {Category::kCrown,
         {-373, 198},
         "Crown/",
         6,
         &MomDressing::HatChange,
         &MomDressing::HatShine},
        {Category::kGlasses,
         {-507, 92},
         "Galsses/",
         6,
         &MomDressing::GlassesChange,
         &MomDressing::Glassesshine},
        {Category::kBag,
         {-373, 92},
         "momdressing/bag",
         6,
         &MomDressing::BagsChange,
         &MomDressing::BagShine},
        {Category::kShrug,
         {-507, -17},
         "shrug/shrug",
         5,
         &MomDressing::SkirtChange,
         &MomDressing::PantShine},
        {Category::kHair,
         {-373, -17},
         "hairMom/hair",
         5,
         &MomDressing::HairChange,
         &MomDressing::HairShine},
    }};
    return table;
}

// The variants sold for coins (saved keys unique in the game).
struct Offer {
    Category category;
    int variant, price;
    const char* key;
};
// Each category and variant here must exist in the shelf table, since its button is looked up by
// the name the two make. The key is what a purchase is saved under, so renaming one cuts it off
// from unlocks already saved.
constexpr std::array<Offer, 6> kOffers = {{
    {Category::kDress, 6, 30, "Lock_MomDressing_Dress6"},
    {Category::kCrown, 5, 20, "Lock_MomDressing_Crown5"},
    {Category::kGlasses, 6, 10, "Lock_MomDressing_Glasses6"},
    {Category::kBag, 6, 20, "Lock_MomDressing_Bag6"},
    {Category::kShrug, 5, 10, "Lock_MomDressing_Shrug5"},
    {Category::kHair, 5, 30, "Lock_MomDressing_Hair5"},
}};

constexpr float kItemSize = 112.0f;
constexpr Vec2 kListAt{400.0f, 0.0f};
constexpr Vec2 kListSize{420.0f, 560.0f};
constexpr float kVariantPitch = 132.0f;
constexpr float kVariantSize = 120.0f;

struct Builder {
    Scene& scene;
    Assets& art;
    MomDressing& dressing;
    // Null until add_mother sets it; add_lists dereferences it.
    MomDressCol* col = nullptr;
};

// Holds the controller by Ref and resolves it at each click, so a click that comes after the
// controller is gone does nothing. The object passed in must already have a Button.
template <class F>
void on_click(Object& button, MomDressing& dressing, F action) {
    Ref<MomDressing> to = dressing.ref<MomDressing>();
    button.get<Button>()->add_listener([to, action] {
        if (MomDressing* d = to.get()) action(*d);
    });
}

// The search result is dereferenced directly, so every category needs a row in the table. The
// reference stays valid because the table is static.
const Shelf& of(Category c) {
    return *std::find_if(shelf().begin(), shelf().end(),
                         [c](const Shelf& s) { return s.category == c; });
}

void add_mother(Builder& b, Object& room) {
    MomDressing& d = b.dressing;
    // The bag count comes from the shelf table, so the rig is asked for as many bags as the list
    // offers.
    DressingMother rig = add_dressing_mother(room, "Mom", b.art, kMomAt, kMomScale,
                                             "momdressing/bag", of(Category::kBag).variants);
    d.Mom = rig.mom.ref();
    d.OldShirt = rig.old_shirt.ref();
    d.Dress = rig.dress.ref();
    d.skirt = rig.shrug.ref();
    for (Object* bag : rig.bags) d.Bags.push_back(bag->ref());
    d.OldHair = rig.old_hair.ref();
    d.Hair = rig.hair.ref();
    d.Glasses = rig.glasses.ref();
    d.Hat = rig.crown.ref();

    // The target the icons are dropped on: all of her.
    const Vec2 figure = kMotherFigure.size(kMomScale);
    // Drawn fully transparent: it is there for its trigger box, which moves with her as her child.
    Object& target = ui::decor(rig.mom, "BabyCol", {0, 0}, figure, kClear);
    target.add<BoxCollider2D>(figure).is_trigger = true;
    b.col = &target.add<MomDressCol>();
    // By category number - 1; the shrug again at 6.
    b.col->DressingItems = {d.Hat, d.Hair, d.Glasses, d.skirt, d.Dress, d.Bags.front(), d.skirt};
}

// The order the guide offers the categories in (MainItems and the guide's children).
constexpr std::array<Category, MomDressing::kCategories> kGuided = {
    Category::kDress, Category::kCrown, Category::kGlasses,
    Category::kBag,   Category::kShrug, Category::kHair,
};
constexpr std::size_t kGuidedIcons = 5;  // the hair has no place in the guide's round

void add_shelf(const Builder& b, Object& room) {
    MomDressing& d = b.dressing;
    ui::decor(room, "Shelf", {-440, 30}, {378, 504}, kWhite, b.art.picture("dressing/wardrobe"));
    Object& icons = ui::canvas(b.scene, "ShelfIcons", kItemOrder);
    Object& guide_layer = ui::canvas(b.scene, "ShelfGuide", kGuideOrder);
    Object& guide = guide_layer.create_child("IndiObj");
    guide.transform.set_rect({1280, 800});
    d.IndiObj = guide.ref();
    for (std::size_t i = 0; i < kGuided.size(); ++i) {
        const Shelf& s = of(kGuided[i]);
        const int n = static_cast<int>(s.category);
        // The icon is named by category number but its pointer by place in the guide, so the dress
        // has "Image5" and "Pointer1".
        Object& icon = ui::image(icons, "Image" + std::to_string(n), s.cell, {kItemSize, kItemSize},
                                 kWhite, b.art.picture(std::string(s.pictures) + "1"));
        icon.get<Image>()->preserve_aspect = true;
        icon.add<Canvas>().sorting_order = kItemOrder + 1;
        // The shelf's rows are only 106 and 109 units apart, less than the 112 of an icon, so
        // full-size boxes would overlap. At 0.6 they are 67.2 units and stay apart.
        auto& box = icon.add<BoxCollider2D>(Vec2{kItemSize * 0.6f, kItemSize * 0.6f});
        box.is_trigger = true;
        auto& drag = icon.add<BabyDressDrag>();
        // Dress (0) and hair (5) can be dragged from the start. Crown, glasses, bag and shrug (1
        // to 4) begin with both the box and the drag switched off, so arming one means enabling
        // both.
        const bool armed = i == 0 || i >= kGuidedIcons;
        box.set_enabled(armed);
        drag.set_enabled(armed);
        d.MainItems.push_back(icon.ref());

        Object& pointer = ui::decor(guide, "Pointer" + std::to_string(i + 1), s.cell + Vec2{24, 44},
                                    {70, 70}, kWhite, b.art.picture("ui/point_down"));
        pointer.add<DownArrowEffect>();
        pointer.set_active(i == 0);
    }
    const Vec2 dress = of(Category::kDress).cell;
    Object& hand = ui::decor(guide_layer, "DressUpHint", dress + Vec2{30, -40}, {90, 90}, kWhite,
                             b.art.picture("emoji/point_up"));
    // From the dress icon to mom is (487, -208). The hand starts at (-477, 158), beside the icon,
    // and ends at (10, -50) on her, fading out over the same 1.6 seconds.
    const Vec2 to_mom = kMomAt - dress;
    hand.add<Animator>().add_state(
        "carry", Clip{.tracks = {move_by({to_mom.x, to_mom.y}, 1.6f), fade(1, 0, 1.6f)}});
    d.indication = hand.ref();
    Object& glow = ui::decor(guide_layer, "ShirtHint", kMomAt + kMotherClothes.centre(kMomScale),
                             {260, 260}, {1.0f, 1.0f, 1.0f, 0.7f}, b.art.picture("dressing/shine"));
    glow.add<Animator>().add_state("pulse", Clip{.tracks = {squash({1.08f, 1.08f}, 1.2f)}});
    d.IndiShirt = glow.ref();
}

void add_lists(const Builder& b) {
    MomDressing& d = b.dressing;
    Object& layer = ui::canvas(b.scene, "MomDressingLists", kListOrder);
    // Centred on the shelf and larger than it, 420 x 560 against 378 x 504, so it covers the shelf
    // with a margin when shown.
    Object& grey = ui::image(layer, "GreyLayer", {-440, 30}, {420, 560}, {1, 1, 1, 0.55f});
    grey.get<Image>()->corner_radius = 34;
    grey.set_active(false);
    d.GreyLayer = grey.ref();
    Object& panel = ui::image(layer, "Scrollers", kListAt, kListSize, palette::kCream);
    panel.get<Image>()->corner_radius = 40;
    d.Scrollers = panel.ref();
    std::map<std::string, Object*> buttons;
    // Indexed by category number, so slot 0 stays null and is skipped below.
    std::array<Object*, MomDressing::kCategories + 1> lists{};
    for (const Shelf& s : shelf()) {
        const int n = static_cast<int>(s.category);
        Object& list = panel.create_child("MomList" + std::to_string(n));
        list.transform.set_rect(kListSize);
        lists[static_cast<std::size_t>(n)] = &list;
        for (int num = 1; num <= s.variants; ++num) {
            const int k = num - 1;
            // Three columns, filled left to right and then downwards. Variant 5 has k = 4, which
            // gives column 0 and row 1, so (0, 18). A seventh variant would open a third row at y
            // = -114, close to the confirm button at -200.
            const Vec2 at{kVariantPitch * static_cast<float>(k % 3 - 1),
                          150.0f - kVariantPitch * static_cast<float>(k / 3)};
            const std::string id = "Wear" + std::to_string(n) + "_" + std::to_string(num);
            // The ring is 132 units wide and the cell 108, so it shows 12 units on each side. It
            // equals the pitch, so neighbouring rings meet without overlapping.
            Object& ring = ui::image(list, id + "Shine", at, {kVariantSize + 12, kVariantSize + 12},
                                     kWhite, b.art.picture("dressing/shine"));
            // Keeps the ring from taking taps, since it lies in the same place as the button.
            ring.get<Image>()->raycast_target = false;
            // Only the image is switched off; the object stays active, so highlighting a variant
            // means enabling its Image.
            ring.get<Image>()->set_enabled(false);
            (d.*s.shines).push_back(ring.ref());
            Object& cell =
                ui::image(list, id + "Cell", at, {kVariantSize - 12, kVariantSize - 12}, kWhite);
            cell.get<Image>()->corner_radius = 28;
            Object& button =
                ui::button(cell, id, {0, 0}, {kVariantSize - 24, kVariantSize - 24}, kWhite, "",
                           b.art.picture(s.pictures + std::to_string(num)));
            button.get<Image>()->preserve_aspect = true;
            buttons[id] = &button;
            on_click(button, d, [change = s.change, num](MomDressing& md) { (md.*change)(num); });
        }
        list.set_active(false);
    }
    // The lists were made in shelf order. This second pass pushes them by category number, so that
    // category n is at n - 1 in both vectors, as in DressingItems.
    for (int n = 1; n <= MomDressing::kCategories; ++n) {
        Object& list = *lists[static_cast<std::size_t>(n)];
        d.Scoller.push_back(list.ref());
        b.col->DressingScroller.push_back(list.ref());
    }
    for (const Offer& o : kOffers) {
        const std::string id =
            "Wear" + std::to_string(static_cast<int>(o.category)) + "_" + std::to_string(o.variant);
        // The id must be spelled exactly as in the loop above; at() throws if no such button was
        // made.
        Object& lock = add_item_lock(d, *buttons.at(id), o.key, o.price);
        // Only the variant number is passed on, not the category.
        on_click(lock, d, [v = o.variant](MomDressing& md) { md.LockedBrasletIndex(v); });
    }
    Object& close = ui::action_button(panel, "NextItem", ui::Action::Confirm, {0, -200});
    ui::on_click(close, d, &MomDressing::NextItembtnClick);
    panel.set_active(false);
}

}  // namespace

void mom_dressing_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& dressing = s.create("MomDressingController").add<MomDressing>();
    // Assigns just the Feedback base of the controller; its other members are left as they are.
    static_cast<Feedback&>(dressing) = add_feedback_pool(s);
    for (const char* line : {"mom_so_pretty", "mom_love_it", "mom_thank_you"})
        dressing.MomExp.push_back(add_sound(s, line, std::string("voice/") + line));
    Builder b{s, art, dressing};

    Object& backdrop = ui::canvas(s, "Backdrop", -100);
    ui::decor(backdrop, "MomDressingRoom", {0, 0}, {1280, 800}, kWhite,
              art.picture("dressing/room"));
    Object& room = ui::canvas(s, "Room", kRoomOrder);
    // Sets b.col, so it must run before add_lists.
    add_mother(b, room);
    add_shelf(b, room);
    add_lists(b);

    Object& panels = ui::canvas(s, "MomDressingPanels", kPanelOrder);
    dressing.UnlockPanel =
        add_message_panel(panels, "UnlockPanel", "Buy new clothes with your coins!",
                          ui::call(dressing, &MomDressing::CrossUnlock))
            .ref();
    dressing.VideoPanel = add_message_panel(panels, "VideoPanel", "Watch a video for new clothes!",
                                            ui::call(dressing, &MomDressing::CrossVideo))
                              .ref();
    // Made before the share button, which sits on the HUD's own canvas.
    MiniGameHud hud = add_mini_game_hud(s, dressing, kHudOrder);
    Object& share = ui::round_button(hud.canvas, "Share", {330, 330}, 100, palette::kSky,
                                     art.picture("ui/disc"), art.picture("emoji/camera"));
    ui::on_click(share, dressing, &MomDressing::ShareScreenGame);
}

}  // namespace nestling
