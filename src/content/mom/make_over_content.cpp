/*
 * Builds the makeover screen around its controller, which is created first so that the layers,
 * buttons and lists made after it can be handed over as references. One table of categories drives
 * the buttons, the variant lists, the picture vectors and the tap handlers, so a variant's number
 * means the same in all of them. A tap on a category passes its number to the controller, and a
 * tap on a variant calls that category's handler. The price offers are matched to finished buttons
 * by name and number, so they come after the lists.
 */
#include "content/mom/make_over_content.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/characters/mother_face.h"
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
#include "platform/render/widgets.h"
#include "scenes/mom/mom_make_over.h"

namespace nestling {
namespace {

// The canvases stack by order: the backdrop at -100, the room with its buttons and lists at 10,
// the heads-up layer over both at 50.
constexpr int kRoomOrder = 10;
constexpr int kHudOrder = 50;
constexpr Color kWhite = palette::kWhite;

// Her face close up, kFaceScale canvas units to one of its drawing's, centred here: low enough
// that her shoulders run off the bottom of the screen (the drawing ends at them).
constexpr Vec2 kFaceAt{-300.0f, -100.0f};
constexpr float kFaceScale = 1.7f;

// The categories in the order of their buttons (the number each passes), with their variants'
// pictures and the handler a variant calls.
struct Category {
    // Joined to a variant number it also makes the id by which the offers find their button:
    // "Lips" and 5 give "Lips5".
    const char* name;
    const char* pictures;  // picture paths: this + variant number
    int variants;
    // The pictures of the variants' buttons, the same way, where a variant on her face is too
    // small to make out on a button (a pair of earrings, one under each ear); none: `pictures`.
    const char* buttons;
    // Pointers to members say which of the controller's vectors a category fills, so one loop can
    // serve the whole table. Pictures and rings are appended in variant order, which keeps the two
    // vectors in step.
    std::vector<Sprite> MomMakeOver::*sprites;
    std::vector<Ref<Object>> MomMakeOver::*shines;
    void (MomMakeOver::*change)(int);
};
const std::array<Category, 7>& categories() {
    static const std::array<Category, 7> table = {{
        {"Blush", "makeover/blush", 6, nullptr, &MomMakeOver::Blushes, &MomMakeOver::BlushShine,
         &MomMakeOver::ChangesBlueshes},
        {"Shadow", "makeover/shadow", 6, nullptr, &MomMakeOver::EyeShades,
         &MomMakeOver::EyeshadeShine, &MomMakeOver::ChangesEyeShades},
        {"Brows", "makeover/brows", 6, nullptr, &MomMakeOver::EyeBrows, &MomMakeOver::BrowsShine,
         &MomMakeOver::ChangesEyeBrows},
        {"Lips", "makeover/lips", 6, nullptr, &MomMakeOver::Lipsstick, &MomMakeOver::LipsShine,
         &MomMakeOver::ChangesLipStick},
        {"Earring", "makeover/earring", 6, "makeover/earring_button", &MomMakeOver::Earing,
         &MomMakeOver::EaringShine, &MomMakeOver::ChangesEarings},
        {"Lens", "makeover/lens", 6, nullptr, &MomMakeOver::Lenses, &MomMakeOver::LenseShine,
         &MomMakeOver::ChangesLenses},
        {"Necklace", "makeover/necklace", 6, nullptr, &MomMakeOver::Neclaces,
         &MomMakeOver::NeclaceShine, &MomMakeOver::Neclacechange},
    }};
    return table;
}

// The variants sold for coins: category number, variant, price, saved key (unique in the game).
struct Offer {
    // Category and variant both count from 1, as the handlers' arguments do; a lookup in the table
    // has to subtract 1 from the category.
    int category, variant, price;
    const char* key;
};
constexpr std::array<Offer, 6> kOffers = {{
    {1, 6, 10, "Lock_MomMakeOver_Blush6"},
    {2, 6, 20, "Lock_MomMakeOver_Shadow6"},
    {4, 5, 20, "Lock_MomMakeOver_Lips5"},
    {5, 5, 20, "Lock_MomMakeOver_Earring5"},
    {6, 6, 30, "Lock_MomMakeOver_Lens6"},
    {7, 4, 30, "Lock_MomMakeOver_Necklace4"},
}};

constexpr Vec2 kListAt{430.0f, -20.0f};
constexpr Vec2 kListSize{330.0f, 470.0f};
// The pitch separates the variants' centres both ways. The size is that of the highlight ring, so
// neighbouring rings stay 16 apart (140 - 124).
constexpr float kVariantPitch = 140.0f;
constexpr float kVariantSize = 124.0f;

struct Builder {
    Scene& scene;
    Assets& art;
    MomMakeOver& mom;
};

// Runs the action on the controller when the button is tapped. The listener keeps a Ref and looks
// the controller up at each tap, so a tap after it is gone does nothing. The button must already
// have its Button component.
template <class F>
void on_click(Object& button, MomMakeOver& mom, F action) {
    Ref<MomMakeOver> to = mom.ref<MomMakeOver>();
    button.get<Button>()->add_listener([to, action] {
        if (MomMakeOver* m = to.get()) action(*m);
    });
}

void add_face(const Builder& b, Object& room) {
    MomMakeOver& m = b.mom;
    // The face comes with both her own features and the make-up layers; the controller gets
    // references to the two kinds, so that it can swap one for the other.
    MotherFace face = add_mother_face(room, "Mom", b.art, kFaceAt, kFaceScale);
    m.Blush = face.blush.ref();
    m.OldLense1 = face.old_iris_left.ref();
    m.OldLense2 = face.old_iris_right.ref();
    m.Lense1 = face.lens_left.ref();
    m.Lense2 = face.lens_right.ref();
    m.Eyeshade = face.eye_shadow.ref();
    m.EyeBrow = face.brows.ref();
    m.OldLipstick = face.old_lips.ref();
    m.LipSticks = face.lipstick.ref();
    m.Earings = face.earrings.ref();
    m.Neclace = face.necklace.ref();
    m.OldCloseEye = face.old_closed_eyes.ref();
    m.CloseEyeShade = face.closed_eyes_shaded.ref();
}

void add_categories(const Builder& b, Object& room) {
    MomMakeOver& m = b.mom;
    Object& panel = ui::image(room, "GridSelection", kListAt, kListSize, palette::kCream);
    panel.get<Image>()->corner_radius = 40;
    panel.set_active(false);
    m.GridSelection = panel.ref();
    // Raw pointers, needed just until the locks are added at the end of this function.
    std::map<std::string, Object*> buttons;
    for (std::size_t c = 0; c < categories().size(); ++c) {
        const Category& cat = categories()[c];
        const int number = static_cast<int>(c) + 1;
        const std::string buttons_of = cat.buttons ? cat.buttons : cat.pictures;
        // The category's button: its first variant on a disc, in two columns.
        const Vec2 at{c % 2 == 0 ? 40.0f : 150.0f, 230.0f - 110.0f * static_cast<float>(c / 2)};
        // The row comes from a whole-number division: Blush (c = 0) is at (40, 230), Shadow (c =
        // 1) at (150, 230) and Necklace (c = 6) alone at (40, -100).
        Object& button = ui::button(room, cat.name, at, {104, 104}, kWhite);
        button.get<Image>()->corner_radius = 52;
        Object& icon = ui::decor(button, std::string(cat.name) + "Icon", {0, 0}, {84, 84}, kWhite,
                                 b.art.picture(buttons_of + "2"));
        icon.get<Image>()->preserve_aspect = true;
        on_click(button, m, [number](MomMakeOver& mm) { mm.GridSelectionMakeUp(number); });

        Object& list = panel.create_child(std::string(cat.name) + "List");
        list.transform.set_rect(kListSize);
        for (int v = 1; v <= cat.variants; ++v) {
            const std::string picture = std::string(cat.pictures) + std::to_string(v);
            (m.*cat.sprites).push_back(b.art.picture(picture));
            // Two columns, filled row by row: variant 1 is at (-70, 150), variant 4 at (70, 10)
            // and variant 6 at (70, -130).
            const float x = kVariantPitch * ((v - 1) % 2 == 0 ? -0.5f : 0.5f);
            const float y = 150.0f - kVariantPitch * static_cast<float>((v - 1) / 2);
            const std::string id = std::string(cat.name) + std::to_string(v);
            Object& ring = ui::image(list, id + "Shine", {x, y}, {kVariantSize, kVariantSize},
                                     kWhite, b.art.picture("dressing/shine"));
            // The ring is wider than the cell made over it (124 against 104), so its rim must not
            // take taps. It starts with its Image off, while the object itself stays active.
            ring.get<Image>()->raycast_target = false;
            ring.get<Image>()->set_enabled(false);
            (m.*cat.shines).push_back(ring.ref());
            Object& cell = ui::image(list, id + "Cell", {x, y}, {104, 104}, kWhite);
            cell.get<Image>()->corner_radius = 28;
            Object& pick = ui::button(cell, id, {0, 0}, {90, 90}, kWhite, "",
                                      b.art.picture(buttons_of + std::to_string(v)));
            pick.get<Image>()->preserve_aspect = true;
            buttons[id] = &pick;
            // The handler and the number are captured by value, since the listener outlives this
            // pass of the loop.
            on_click(pick, m, [change = cat.change, v](MomMakeOver& mm) { (mm.*change)(v); });
        }
        // The list and the panel round it are both off, so both must be switched on for a list to
        // show.
        list.set_active(false);
        m.Scrollers.push_back(list.ref());
    }
    // Closed-eye pictures to go with the shadows: as many as the Shadow category has variants, in
    // the same order.
    for (int v = 1; v <= categories()[1].variants; ++v)
        m.CloseShades.push_back(b.art.picture("makeover/lids" + std::to_string(v)));
    for (const Offer& o : kOffers) {
        // For example {4, 5, ...} reads entry 3, "Lips", and gives "Lips5". An offer for a variant
        // that has no button makes at() throw.
        const std::string id =
            std::string(categories()[static_cast<std::size_t>(o.category - 1)].name) +
            std::to_string(o.variant);
        add_item_lock(m, *buttons.at(id), o.key, o.price);
    }

    Object& hand1 =
        ui::decor(room, "Hand1", {250, 120}, {90, 90}, kWhite, b.art.picture("ui/point_left"));
    hand1.add<LeftArrowEffect>();
    hand1.set_active(false);
    m.Hand1 = hand1.ref();
    // This lands at (360, 210), 80 above the centre of a list's first variant at (360, 130).
    Object& hand2 = ui::decor(room, "Hand2", kListAt + Vec2{-70, 230}, {80, 80}, kWhite,
                              b.art.picture("ui/point_down"));
    hand2.add<DownArrowEffect>();
    hand2.set_active(false);
    m.Hand2 = hand2.ref();
}

}  // namespace

void make_over_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& mom = s.create("MakeOverController").add<MomMakeOver>();
    // Assigns just the Feedback base of the controller and leaves its other fields as they are.
    static_cast<Feedback&>(mom) = add_feedback_pool(s);
    for (const char* line : {"mom_so_pretty", "mom_love_it", "mom_thank_you"})
        mom.MomExp.push_back(add_sound(s, line, std::string("voice/") + line));
    Builder b{s, art, mom};

    Object& backdrop = ui::canvas(s, "Backdrop", -100);
    ui::decor(backdrop, "MakeOverRoom", {0, 0}, {1280, 800}, kWhite, art.picture("makeover/room"));
    Object& room = ui::canvas(s, "Room", kRoomOrder);
    add_face(b, room);
    add_categories(b, room);
    add_mini_game_hud(s, mom, kHudOrder);
}

}  // namespace nestling
