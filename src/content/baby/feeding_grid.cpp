// The food grid on the right (seven buttons: five snacks, the cereal, the milk; each with a done
// mark as child 0) with its hand hint, and the five snacks, each waiting on its button's place to
// fly to the baby's mouth.
#include <array>
#include <string>

#include "content/baby/feeding_builders.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "kit/effects/blinks.h"
#include "kit/effects/pointer_bob.h"
#include "kit/effects/pulse.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_feeding.h"

namespace nestling::feeding {
namespace {

// Columns stand 132 apart and rows 110, so tiles of 108 leave gaps of 24 and 2. The top row
// reaches 165 + 54 = 219, inside the panel's half height of 250.
constexpr Vec2 kGridSize{290.0f, 500.0f};
constexpr float kTile = 108.0f;
constexpr float kFoodPicture = 90.0f;
constexpr float kSnackSize = 150.0f;
// The snacks' holder: the controller brings a snack to (-1, -60) in it, just under the mouth.
constexpr Vec2 kSnackHolderAt{1.0f, 55.0f};

struct Food {
    const char* button;
    const char* picture;
    Vec2 at;  // in the grid
};
// The order matters: entry i becomes food number i + 1 on its button, and the first kSnacks
// entries pair by position with kSnackNames and kBites. Move a snack here and it must move in
// both, while the cereal has to stay sixth, because the grid picks its handler by that number.
constexpr std::array<Food, 7> kFoods = {{
    {"CupcakeBtn", "feeding/cupcake", {-66, 165}},
    {"DonutBtn", "feeding/donut", {66, 165}},
    {"IceLollyBtn", "feeding/ice_lolly", {-66, 55}},
    {"IceCreamBtn", "feeding/ice_cream", {66, 55}},
    {"WatermelonBtn", "feeding/watermelon", {-66, -55}},
    {"CerealBtn", "feeding/cereal_icon", {66, -55}},
    {"MilkBtn", "emoji/bottle", {0, -165}},
}};
constexpr std::array<const char*, BabyFeeding::kSnacks> kSnackNames = {
    "Cupcake", "Donut", "IceLolly", "IceCream", "Watermelon"};
// What a tap on the snack itself calls, as opposed to its grid button. Too few entries would still
// compile and leave null pointers at the end, so a new snack needs its own entry.
constexpr std::array<void (BabyFeeding::*)(), BabyFeeding::kSnacks> kBites = {
    &BabyFeeding::CupCakeClick, &BabyFeeding::DonutClick, &BabyFeeding::IceLollyPopClick,
    &BabyFeeding::IcecreamClick, &BabyFeeding::WaterMelonClick};

// Takes a callable instead of a member function, so that a button can send its own number along.
// The listener holds a Ref and looks the controller up at each tap; if that gives null, the tap
// does nothing.
template <class F>
void on_click(Object& button, BabyFeeding& f, F action) {
    Ref<BabyFeeding> to = f.ref<BabyFeeding>();
    button.get<Button>()->add_listener([to, action] {
        if (BabyFeeding* b = to.get()) action(*b);
    });
}

// Holder and grid both stand in b.layer, so a button's place is converted by adding the grid's
// position and subtracting the holder's: the cupcake lands at kGridAt + (-67, 110).
void add_snack(const Builder& b, Object& holder, std::size_t i) {
    const Food& food = kFoods[i];
    // It waits hidden on its button's place, from where it flies to the mouth.
    const Vec2 at = kGridAt + food.at - kSnackHolderAt;
    Object& snack = ui::button(holder, kSnackNames[i], at, {kSnackSize, kSnackSize},
                               palette::kWhite, "", b.art.picture(food.picture));
    snack.get<Image>()->preserve_aspect = true;
    ui::on_click(snack, b.feeding, kBites[i]);
    Object& shine =
        b.decor(snack, std::string(kSnackNames[i]) + "Shine", "emoji/sparkles", {52, 52}, {44, 44});
    shine.add<Blink2>();
    Object& hint =
        b.decor(snack, std::string(kSnackNames[i]) + "Hint", "emoji/point_up", {62, -78}, {80, 80});
    hint.add<ScaleBtnEffect>();
    hint.set_active(false);
    snack.set_active(false);
    // Pushed in kFoods order, so food number t is FoodItems[t - 1].
    b.feeding.FoodItems.push_back(snack.ref());
}

}  // namespace

void add_snacks_and_grid(const Builder& b) {
    BabyFeeding& f = b.feeding;
    Object& snacks = b.holder(b.layer, "Snacks", kSnackHolderAt);
    for (std::size_t i = 0; i < BabyFeeding::kSnacks; ++i) add_snack(b, snacks, i);

    Object& grid = ui::decor(b.layer, "Gird", kGridAt, kGridSize, palette::kCream);
    grid.get<Image>()->corner_radius = 44;
    f.Gird = grid.ref();
    for (std::size_t i = 0; i < kFoods.size(); ++i) {
        const Food& food = kFoods[i];
        Object& tile = ui::decor(grid, std::string(food.button) + "Tile", food.at, {kTile, kTile},
                                 palette::kWhite);
        tile.get<Image>()->corner_radius = 30;
        Object& button = ui::button(grid, food.button, food.at, {kFoodPicture, kFoodPicture},
                                    palette::kWhite, "", b.art.picture(food.picture));
        button.get<Image>()->preserve_aspect = true;
        Object& done =
            b.decor(button, std::string(food.button) + "Done", "ui/yes", {38, -38}, {48, 48});
        done.set_active(false);
        // Food numbers start at 1: the watermelon, i = 4, is 5 and still a snack, 6 is the cereal
        // and 7 the milk. The listener copies t, which ends with this pass of the loop.
        const int t = static_cast<int>(i) + 1;
        if (t <= BabyFeeding::kSnacks)
            on_click(button, f, [t](BabyFeeding& bf) { bf.FoodSelectionClicked(t); });
        else if (t == 6)
            ui::on_click(button, f, &BabyFeeding::CerelacMaker);
        else
            ui::on_click(button, f, &BabyFeeding::MilkMaker);
        f.FoodBtn.push_back(button.get<Button>()->ref<Button>());
    }
    // Centred 45 outside the panel's left edge at -145, midway between the first two rows.
    Object& hand = b.decor(grid, "handindi", "emoji/point_right", {-190, 110}, {96, 96});
    hand.add<LeftArrowEffect>();
    hand.set_active(false);
    f.handindi = hand.ref();
}

}  // namespace nestling::feeding
