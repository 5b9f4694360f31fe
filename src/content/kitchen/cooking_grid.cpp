// The dish grid on the right: five big tiles in two columns on a list that scrolls (the hint
// scroll shows its end and comes back) and a hand pointing at the first dish.
#include <array>
#include <string>

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/kitchen/cooking_builders.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"
#include "scenes/kitchen/cooking_scene.h"

namespace nestling::cooking {
namespace {

constexpr Vec2 kGridAt{250.0f, 10.0f};
constexpr Vec2 kGridSize{600.0f, 520.0f};
// The list is as much taller than the grid as the hint scroll moves it.
constexpr float kContentHeight = 866.0f;
constexpr float kTile = 250.0f;
constexpr float kDishPicture = 150.0f;

struct Dish {
    int code;
    const char* picture;
    Color tile;
    Vec2 at;  // in the list
};
constexpr std::array<Dish, 5> kDishes = {{
    {CookingScene::kFruitPlate, "kitchen/dish_fruit", {1.0f, 0.88f, 0.88f, 1.0f}, {-135, 288}},
    {CookingScene::kWarmMilk, "kitchen/dish_milk", {0.86f, 0.93f, 1.0f, 1.0f}, {135, 288}},
    {CookingScene::kSandwich, "kitchen/dish_sandwich", {1.0f, 0.94f, 0.8f, 1.0f}, {-135, 18}},
    {CookingScene::kSoup, "kitchen/dish_soup", {0.88f, 0.96f, 0.86f, 1.0f}, {135, 18}},
    {CookingScene::kJuice, "kitchen/dish_juice", {1.0f, 0.9f, 0.78f, 1.0f}, {0, -252}},
}};

void add_dish(const Builder& b, Object& list, const Dish& d) {
    const std::string n = std::to_string(d.code);
    Object& tile = ui::button(list, "Dish" + n, d.at, {kTile, kTile}, d.tile);
    tile.get<Image>()->corner_radius = 48;
    Object& picture = ui::decor(tile, "DishPicture" + n, {0, 6}, {kDishPicture, kDishPicture},
                                palette::kWhite, b.art.picture(d.picture));
    picture.get<Image>()->preserve_aspect = true;
    const int code = d.code;
    Ref<CookingScene> kitchen = b.kitchen.ref<CookingScene>();
    tile.get<Button>()->add_listener([kitchen, code] {
        if (CookingScene* k = kitchen.get()) k->SelectionOfFood(code);
    });
}

}  // namespace

void add_dish_grid(const Builder& b) {
    CookingScene& k = b.kitchen;
    Object& layer = ui::canvas(b.scene, "GridLayer", kGridOrder);
    Object& grid = ui::image(layer, "Grid", kGridAt, kGridSize, palette::kCream);
    grid.get<Image>()->corner_radius = 56;
    k.Grid = grid.ref();

    Object& list = grid.create_child("Content");
    list.transform.set_rect({kGridSize.x, kContentHeight});
    list.transform.set_local_position(CookingScene::kScrolledBack);
    k.Content = list.ref();
    auto& scroll = grid.add<ScrollView>();
    scroll.content = list.ref();
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.min_position = {CookingScene::kScrolledBack.x, CookingScene::kScrolledBack.y};
    scroll.max_position = {CookingScene::kScrolledToEnd.x, CookingScene::kScrolledToEnd.y};
    for (const Dish& d : kDishes) add_dish(b, list, d);

    // At the first dish, from the left of the grid.
    Object& hand = ui::decor(layer, "ArrowToTap", {kGridAt.x - 330, kGridAt.y + 115}, {110, 110},
                             palette::kWhite, b.art.picture("emoji/point_right"));
    hand.add<LeftArrowEffect>();
    hand.set_active(false);
    k.ArrowToTap = hand.ref();
    grid.set_active(false);
}

}  // namespace nestling::cooking
