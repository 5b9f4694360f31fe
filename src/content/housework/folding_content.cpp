#include "content/housework/folding_content.h"

#include <array>
#include <string>

#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "scenes/housework/folding_scene.h"

namespace nestling {
namespace {

constexpr int kLaundryOrder = 0;
constexpr int kHudOrder = 50;

// Everything below is in canvas units (1280 x 800, the origin at the centre, y up). A cloth is
// drawn in a 400 x 400 frame cut in three upright panels: its sides, 120 wide, either side of
// its body, 160 wide. A side folds over the body about their shared edge.
constexpr Vec2 kBodySize{160, 400};
constexpr Vec2 kSideSize{120, 400};
constexpr float kSideAt = (kBodySize.x + kSideSize.x) / 2;
constexpr float kFoldedAt = kSideSize.x;  // from its side, over the body
constexpr Vec2 kPileSize{220, 150};
constexpr Vec2 kClothFrame{400, 400};
// The clothes wait off the screen to the left, at the counter's height.
constexpr Vec2 kWaiting{-900, FoldingScene::kOnCounter.y};
constexpr Vec2 kArrowAt{FoldingScene::kOnCounter.x, 262};

// The counter's top runs from y 236 down to -204, its drawers below; the folding mat on it
// lies under the clothes.
constexpr Vec2 kCounterAt{0, -44};
constexpr Vec2 kCounterSize{1280, 560};
// The basket stands on the counter's right, under where a pile lands: its front's rim at y 55,
// its back's at 115. The folded clothes stack up in it, each a little higher than the one
// before, the last where the piles land.
constexpr Vec2 kBasketAt{FoldingScene::kOnCounter.x + FoldingScene::kOnStack.x, 35};
constexpr Vec2 kBasketSize{340, 260};
constexpr float kStackStep = 30;
constexpr float kStackTop = FoldingScene::kOnCounter.y + FoldingScene::kOnStack.y;

constexpr Color kHidden{1, 1, 1, 0};

// The clothes in the order they come, by the name of their pictures.
constexpr std::array<const char*, FoldingScene::kClothes> kClothes = {"shirt", "dress", "onesie",
                                                                      "jumper"};

std::string capitalised(std::string word) {
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// One side of a cloth, `direction` -1 for the left and 1 for the right, with its folded look
// as its child 0.
void add_side(Object& cloth, const std::string& name, const std::string& pictures, const char* side,
              float direction, Assets& art) {
    const std::string path = pictures + "_" + side;
    Object& panel = ui::decor(cloth, name + capitalised(side), {direction * kSideAt, 0}, kSideSize,
                              palette::kWhite, art.picture(path));
    ui::decor(panel, name + capitalised(side) + "Folded", {-direction * kFoldedAt, 0}, kSideSize,
              kHidden, art.picture(path + "_folded"));
}

Object& add_cloth(Object& layer, FoldingScene& folding, const char* key, Assets& art) {
    const std::string name = capitalised(key);
    const std::string pictures = std::string("folding/") + key;
    Object& cloth = ui::decor(layer, name, kWaiting, kBodySize, palette::kWhite,
                              art.picture(pictures + "_body"));
    add_side(cloth, name, pictures, "left", -1, art);
    add_side(cloth, name, pictures, "right", 1, art);
    ui::decor(cloth, name + "Pile", {0, 0}, kPileSize, kHidden, art.picture(pictures + "_pile"));
    // The taps land on a clear sheet over the whole cloth, so that it does not turn grey once
    // its button is off.
    Object& tap = ui::image(cloth, name + "Tap", {0, 0}, kClothFrame, kHidden);
    tap.add<Button>();
    ui::on_click(tap, folding, &FoldingScene::FoldingStart);
    return cloth;
}

void add_basket_and_stack(Object& layer, FoldingScene& folding, Assets& art) {
    ui::decor(layer, "BasketBack", kBasketAt, kBasketSize, palette::kWhite,
              art.picture("folding/basket_back"));
    for (std::size_t i = 0; i < kClothes.size(); ++i) {
        const float below_top = static_cast<float>(kClothes.size() - 1 - i) * kStackStep;
        Object& folded = ui::decor(layer, "Folded" + capitalised(kClothes[i]),
                                   {kBasketAt.x, kStackTop - below_top}, kPileSize, kHidden,
                                   art.picture(std::string("folding/") + kClothes[i] + "_pile"));
        folding.Folded.push_back(folded.ref());
    }
    ui::decor(layer, "BasketFront", kBasketAt, kBasketSize, palette::kWhite,
              art.picture("folding/basket_front"));
}

}  // namespace

void folding_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& folding = s.create("FoldingController").add<FoldingScene>();
    static_cast<Feedback&>(folding) = add_feedback_pool(s);

    Object& layer = ui::canvas(s, "Laundry", kLaundryOrder);
    ui::decor(layer, "Room", {0, 0}, {1280, 800}, palette::kWhite, art.picture("rooms/laundry"));
    ui::decor(layer, "Counter", kCounterAt, kCounterSize, palette::kWhite,
              art.picture("folding/counter"));
    add_basket_and_stack(layer, folding, art);
    for (const char* key : kClothes)
        folding.Dresses.push_back(add_cloth(layer, folding, key, art).ref());

    Object& arrow = ui::decor(layer, "Arrow", kArrowAt, {96, 96}, palette::kWhite,
                              art.picture("ui/point_down"));
    arrow.add<DownArrowEffect>();
    arrow.set_active(false);
    folding.Arrow = arrow.ref();

    add_mini_game_hud(s, folding, kHudOrder);
}

}  // namespace nestling
