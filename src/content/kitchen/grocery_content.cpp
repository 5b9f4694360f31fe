#include "content/kitchen/grocery_content.h"

#include <array>
#include <string>
#include <vector>

#include "content/common/celebration_effect.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pulse.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_presets.h"
#include "platform/fx/particle_system.h"
#include "platform/input/scroll_snap_rect.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/kitchen/grocery_scene.h"

namespace nestling {
namespace {

// ---- The catalogue ------------------------------------------------------------------------------

struct Product {
    const char* name;
    const char* picture;
    int price;
};
// In the shelf's order, five to a bay. The first list is 1 to 6 (on the first two bays); the
// list is refilled from 8 on, so the child goes along the whole shelf.
constexpr std::array<Product, 20> kProducts = {{
    {"Apple", "grocery/apple", 10},
    {"Banana", "grocery/banana", 10},
    {"Carrot", "grocery/carrot", 10},
    {"Milk", "grocery/milk", 20},
    {"Bread", "grocery/bread", 20},
    {"Eggs", "grocery/eggs", 20},
    {"Cheese", "grocery/cheese", 30},
    {"Grapes", "grocery/grapes", 20},
    {"Broccoli", "grocery/broccoli", 10},
    {"Cookie", "grocery/cookie", 20},
    {"Strawberry", "grocery/strawberry", 10},
    {"Corn", "grocery/corn", 10},
    {"Juice", "grocery/juice", 20},
    {"Baguette", "grocery/baguette", 20},
    {"Honey", "grocery/honey", 40},
    {"Watermelon", "grocery/watermelon", 30},
    {"Butter", "grocery/butter", 20},
    {"Chocolate", "grocery/chocolate", 30},
    {"Tin", "grocery/tin", 20},
    {"Pasta", "grocery/pasta", 20},
}};

// ---- Where things are ---------------------------------------------------------------------------

// The shelf's window (canvas units) and its bays: the content is four bays wide (and a unit),
// and shows its first bay when it stands at GroceryScene::kShelfIn.
constexpr Vec2 kShelfAt{-260.0f, -20.0f};
constexpr Vec2 kBaySize{760.0f, 560.0f};
constexpr int kBays = 4;
constexpr float kShelfWidth = kBaySize.x * kBays + 2.0f;
constexpr float kFirstBayX = -GroceryScene::kShelfIn.x;            // in the content
constexpr float kShelfStartX = GroceryScene::kShelfIn.x + 900.0f;  // it slides in from the right
// A bay's products: three on the top board, two on the lower one (bay units).
constexpr std::array<Vec2, 5> kOnBay = {
    {{-220, 100}, {0, 100}, {220, 100}, {-110, -162}, {110, -162}}};
constexpr float kProductSize = 128.0f;
constexpr float kPictureSize = 112.0f;  // the products' pictures: a list slot's native size
constexpr Vec2 kPriceTagAt{38.0f, -48.0f};
constexpr float kPageButtonX = 330.0f;  // either side of the window's middle

constexpr Vec2 kListAt{440.0f, 126.0f};
constexpr Vec2 kListSize{340.0f, 310.0f};
constexpr std::array<Vec2, 6> kSlots = {
    {{-70, 44}, {20, 44}, {110, 44}, {-70, -72}, {20, -72}, {110, -72}}};

constexpr Vec2 kBagAt{5.45f, -1.6f};  // world units: on the floor before the counter
constexpr Vec2 kBagTrigger{2.4f, 2.0f};
constexpr Vec2 kBagTriggerOffset{0.0f, -0.1f};
// The hint's hand goes from the middle of the shelf to the bag.
constexpr Vec2 kArrowAt{-3.1f, -0.6f};

// Sorting orders, back to front.
constexpr int kShelfOrder = 10;
constexpr int kProductOrder = 12;
constexpr int kBagBackOrder = 15;
constexpr int kBagFrontOrder = BagCollider::kInBagOrder + 2;
constexpr int kListOrder = 20;
constexpr int kArrowOrder = 50;
constexpr int kHudOrder = 80;
constexpr int kCompleteOrder = 130;
constexpr int kPopUpOrder = 140;

struct Builder {
    Scene& scene;
    Assets& art;
    GroceryScene& shop;
};

void add_backdrop(Builder& b) {
    Object& backdrop = ui::canvas(b.scene, "Backdrop", -100);
    ui::decor(backdrop, "ShopRoom", {0, 0}, {1280, 800}, palette::kWhite,
              b.art.picture("kitchen/shop_room"));
}

// ---- The shelf ----------------------------------------------------------------------------------

Object& add_product(Builder& b, Object& content, const Product& p, Vec2 at, Object& view) {
    Object& item = ui::image(content, p.name, at, {kProductSize, kProductSize}, palette::kWhite,
                             b.art.picture(p.picture));
    item.get<Image>()->preserve_aspect = true;
    item.add<Canvas>().sorting_order = kProductOrder;
    // Child 0 is the price tag, named by the price.
    const std::string price = std::to_string(p.price);
    Object& tag = ui::decor(item, price, kPriceTagAt, {62, 40}, palette::kSun);
    tag.get<Image>()->corner_radius = 14;
    ui::text(tag, p.name + std::string("Price"), price, {0, 0}, {60, 38}, 30, palette::kInk);
    // Only a product in the hand meets the bag (see ItemsDrag).
    item.add<BoxCollider2D>(Vec2{kProductSize, kProductSize}).set_enabled(false);
    auto& drag = item.add<ItemsDrag>();
    drag.Scroller = view.ref();
    return item;
}

void add_shelf(Builder& b) {
    GroceryScene& shop = b.shop;
    Object& layer = ui::canvas(b.scene, "ShelfLayer", kShelfOrder);
    Object& view = ui::image(layer, "Shelf", kShelfAt, kBaySize, {1, 1, 1, 0});
    Object& content = view.create_child("Content");
    content.transform.set_rect({kShelfWidth, kBaySize.y});
    content.transform.set_local_position({kShelfStartX, GroceryScene::kShelfIn.y, 0});
    auto& scroll = view.add<ScrollView>();
    scroll.content = content.ref();
    scroll.min_position = {GroceryScene::kShelfIn.x - kBaySize.x * (kBays - 1), 0};
    scroll.max_position = {GroceryScene::kShelfIn.x, 0};
    auto& pager = view.add<ScrollSnapRect>();
    pager.first_page = {GroceryScene::kShelfIn.x, GroceryScene::kShelfIn.y};
    pager.page_step = {-kBaySize.x, 0};
    pager.page_count = kBays;
    pager.set_enabled(false);  // on once the shelf has slid in
    shop.Content = content.ref();

    for (int bay = 0; bay < kBays; ++bay) {
        const float x = kFirstBayX + kBaySize.x * static_cast<float>(bay);
        ui::image(content, "Bay" + std::to_string(bay + 1), {x, 0}, kBaySize, palette::kWhite,
                  b.art.picture("kitchen/shelf"));
        for (std::size_t k = 0; k < kOnBay.size(); ++k) {
            const std::size_t i = static_cast<std::size_t>(bay) * kOnBay.size() + k;
            if (i >= kProducts.size()) break;
            const Vec2 at{x + kOnBay[k].x, kOnBay[k].y};
            shop.Panel1.push_back(add_product(b, content, kProducts[i], at, view).ref());
        }
    }

    // Big arrows to turn the shelf's pages, for a child who does not swipe; they come with the
    // shelf (rather than stand on the bare wall while it slides in).
    Object& pages = layer.create_child("ShelfPages");
    pages.transform.set_rect({1280, 800});
    const Sprite disc = b.art.picture("ui/disc");
    Object& back = ui::round_button(pages, "ShelfBack", kShelfAt + Vec2{-kPageButtonX, 0}, 76,
                                    palette::kCream, disc, b.art.picture("ui/next"));
    back.child(0)->transform.set_local_scale({-1, 1, 1});
    ui::on_click(back, pager, &ScrollSnapRect::PreviousScreen);
    Object& next = ui::round_button(pages, "ShelfNext", kShelfAt + Vec2{kPageButtonX, 0}, 76,
                                    palette::kCream, disc, b.art.picture("ui/next"));
    ui::on_click(next, pager, &ScrollSnapRect::NextScreen);
    pages.set_active(false);
    b.shop.PageButtons = pages.ref();
}

// The hint: a hand that carries nothing from the shelf to the bag, again and again.
Object& add_hint(Builder& b) {
    Object& hand = b.scene.create("Arrow");
    hand.transform.set_position({kArrowAt.x, kArrowAt.y, 0});
    hand.add<SpriteRenderer>(b.art.picture("emoji/point_up"), kArrowOrder);
    // The fingertip (the top of the picture) ends over the bag's opening.
    const Vec2 to_bag = kBagAt - kArrowAt + Vec2{-0.2f, -0.1f};
    hand.add<Animator>().add_state(
        "ShelfToBag",
        {.tracks =
             {{TrackChannel::Offset,
               {{0.0f, {0, 0}}, {0.3f, {0, 0}}, {1.5f, to_bag}, {1.9f, to_bag}, {1.91f, {0, 0}}},
               KeyEase::Smooth},
              {TrackChannel::Alpha,
               {{0.0f, {0, 0}}, {0.2f, {1, 0}}, {1.6f, {1, 0}}, {1.9f, {0, 0}}},
               KeyEase::Linear}},
         .length = 2.2f});
    hand.set_active(false);  // shown once the shelf is in
    for (const Ref<Object>& product : b.shop.Panel1)
        product->get<ItemsDrag>()->GroceryStartAnim = hand.ref();
    return hand;
}

// ---- The list, the bag and the counters ---------------------------------------------------------

void add_list(Builder& b) {
    GroceryScene& shop = b.shop;
    Object& layer = ui::canvas(b.scene, "ListLayer", kListOrder);
    Object& paper = ui::decor(layer, "MainGrid", kListAt, kListSize, palette::kWhite,
                              b.art.picture("kitchen/list_paper"));
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        Object& slot = ui::decor(paper, "Slot" + std::to_string(i + 1), kSlots[i],
                                 {kPictureSize, kPictureSize}, palette::kWhite);
        slot.get<Image>()->preserve_aspect = true;
        // The first five grow in as the scene starts; the sixth only shows its product.
        const float s = i < GroceryScene::kCompared ? 0.0f : GroceryScene::kSlotScale;
        slot.transform.set_local_scale({s, s, 1});
        ui::decor(slot, "Tick" + std::to_string(i + 1), {20, -24}, {76, 76}, {1, 1, 1, 0},
                  b.art.picture("kitchen/tick"));
        shop.Grid.push_back(slot.ref());
    }
    shop.MainGrid = paper.ref();
}

void add_bag(Builder& b) {
    Object& bag = b.scene.create("bag");
    bag.transform.set_position({kBagAt.x, kBagAt.y, 0});
    bag.add<SpriteRenderer>(b.art.picture("kitchen/bag_back"), kBagBackOrder);
    Object& front = bag.create_child("BagFront");
    front.add<SpriteRenderer>(b.art.picture("kitchen/bag_front"), kBagFrontOrder);
    auto& area = bag.add<BoxCollider2D>(kBagTrigger, kBagTriggerOffset);
    area.is_trigger = true;
    auto& target = bag.add<BagCollider>();
    Object& sparkle = bag.create_child("BagSparkle");
    sparkle.transform.set_local_position({0.0f, 0.6f, 0.0f});
    ParticleSettings burst = celebration(Celebration::Sparkles);
    burst.looping = false;
    burst.burst = 10;
    burst.rate = 0.0f;
    burst.duration = 0.0f;
    burst.shape = EmitterShape::Circle;
    burst.shape_size = 0.8f;
    auto& effect =
        sparkle.add<ParticleSystem>(burst, std::vector<Sprite>{b.art.picture("emoji/sparkles")});
    effect.sorting_order = kBagFrontOrder + 1;
    target.bagparticles = effect.ref<ParticleSystem>();
}

// A white pill at the top with a picture, and the words of its child text.
Object& add_pill(Builder& b, Object& hud, const std::string& name, Vec2 at, float width,
                 const char* icon) {
    Object& pill = ui::decor(hud, name, at, {width, 96}, palette::kWhite);
    pill.get<Image>()->corner_radius = 48;
    ui::decor(pill, name + "Icon", {-width / 2 + 54, 0}, {76, 76}, palette::kWhite,
              b.art.picture(icon))
        .get<Image>()
        ->preserve_aspect = true;
    return pill;
}

// Right of the achievements trophy, which shows beside Home once the board comes.
void add_counters(Builder& b, Object& hud) {
    GroceryScene& shop = b.shop;
    Object& cash = add_pill(b, hud, "CashPill", {-212, 330}, 250, "emoji/banknote");
    Object& cash_text = ui::text(cash, "Cash", "0", {36, 0}, {150, 80}, 56, palette::kPlum);
    shop.CashAmountCollected = cash_text.get<Text>()->ref<Text>();

    Object& bought = add_pill(b, hud, "ItemsPill", {143, 330}, 380, "kitchen/cart");
    const Vec2 bar_size{200, 34};
    ui::decor(bought, "BarTrack", {8, 0}, bar_size, palette::kWhite,
              b.art.picture("props/bar_frame"));
    Object& fill = ui::decor(bought, "BarFill", {8, 0}, bar_size, palette::kWhite,
                             b.art.picture("props/bar_fill"));
    Image& bar = *fill.get<Image>();
    bar.fill_method = FillMethod::Horizontal;
    bar.set_fill_amount(0.0f);
    shop.Bar = bar.ref<Image>();
    Object& count = ui::text(bought, "Items", "0", {146, 0}, {70, 80}, 56, palette::kPlum);
    shop.Items = count.get<Text>()->ref<Text>();
}

// ---- Panels -------------------------------------------------------------------------------------

void add_complete(Builder& b) {
    Object& layer = ui::canvas(b.scene, "CompleteLayer", kCompleteOrder);
    Object& banner = ui::decor(layer, "Complete", {0, 40}, {640, 340}, palette::kWhite,
                               b.art.picture("ui/panel"));
    ui::decor(banner, "CompleteTick", {-150, 20}, {170, 170}, palette::kWhite,
              b.art.picture("kitchen/tick"));
    ui::decor(banner, "CompleteParty", {150, 20}, {170, 170}, palette::kWhite,
              b.art.picture("kitchen/party"));
    ui::text(banner, "CompleteText", "All bought!", {0, -115}, {560, 80}, 60, palette::kPlum);
    banner.set_active(false);
    b.shop.Complete = banner.ref();
}

// The cash does not reach: the one way on is the note game, to catch more.
void add_pop_up(Builder& b) {
    GroceryScene& shop = b.shop;
    Object& layer = ui::canvas(b.scene, "PopUpLayer", kPopUpOrder);
    ui::Popup pop = ui::popup(layer, "PopUp", {600, 460}, palette::kCream);
    ui::decor(pop.card, "NoMoney", {0, 110}, {170, 170}, palette::kWhite,
              b.art.picture("kitchen/no_money"));
    ui::text(pop.card, "NoMoneyText", "Not enough money!", {0, -5}, {540, 70}, 50, palette::kPlum);
    Object& more = ui::round_button(pop.card, "MoreCash", {0, -130}, 150, palette::kMint,
                                    b.art.picture("ui/disc"), b.art.picture("emoji/banknote"));
    more.add<ScaleBtnEffect>();
    ui::on_click(more, shop, &GroceryScene::NextBtn);
    shop.PopUp = pop.root.ref();
    shop.Popwromg =
        b.scene.create("Popwromg").add<AudioSource>("voice/kitchen_not_enough").ref<AudioSource>();
}

}  // namespace

void grocery_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& shop = s.create("GroceryController").add<GroceryScene>();
    static_cast<Feedback&>(shop) = add_feedback_pool(s);
    Builder b{s, art, shop};

    add_backdrop(b);
    add_shelf(b);
    shop.Arrow = add_hint(b).ref();
    add_list(b);
    add_bag(b);
    MiniGameHud hud = add_mini_game_hud(s, shop, kHudOrder);
    // Next leads to the hub once the bag is full; the scene's NextBtn is the pop-up's.
    hud.next.get<Button>()->remove_all_listeners();
    ui::on_click(hud.next, shop, &GroceryScene::NextBtnComplete);
    add_counters(b, hud.canvas);
    add_complete(b);
    add_pop_up(b);

    Object& end = s.create("EndParticle");
    end.transform.set_position({0.0f, 1.0f, 0.0f});
    auto& confetti = add_celebration(end, Celebration::Confetti);
    confetti.sorting_order = kPopUpOrder;
    shop.EndParticle = confetti.ref<ParticleSystem>();
}

}  // namespace nestling
