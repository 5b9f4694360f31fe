/*
 * Runs a shopping trip in which products are dragged from a shelf into a bag, paid for and ticked
 * off a list. begin() copies product pictures into the list's slots and slides the shelf in.
 * ItemsDrag switches a product's collider on only while it is held, which lets BagCollider::hit()
 * meet it, charge GameManager.cashamount and compare its picture with the slots. A match goes
 * through tick_off(), which refills the slot and raises GroceryCounter; at kToBuy, NectTrue()
 * closes the trip and opens the board.
 */
#include "scenes/kitchen/grocery_scene.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/input/scroll_snap_rect.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float kSlotGrow = 0.8f;
constexpr float kSlotGrowDelay = 0.2f;
constexpr float kShelfSlide = 1.0f;
constexpr float kCompleteShrink = 0.4f;
constexpr float kCelebrateHome = 2.0f;

Image* image_of(Object* o) { return o ? required<Image>(*o, "image") : nullptr; }

// The picture of a product or a slot; empty when it has none.
const Sprite* picture_of(Object* o) {
    // The result points into the live Image, so it follows later changes to that sprite and must
    // not be kept beyond the Image's life.
    Image* i = o ? o->get<Image>() : nullptr;
    return i ? &i->sprite : nullptr;
}

// The image takes its picture's own size (canvas units are pixels).
void set_native_size(Object& o) {
    if (const Sprite* s = picture_of(&o))
        o.transform.set_rect({static_cast<float>(s->width), static_cast<float>(s->height)});
}

// A null object is ignored quietly, while a missing child or picture is logged as a content error
// and the game goes on.
void tint_child(Object* o, std::size_t index, Color c) {
    if (!o) return;
    Object* child = o->child(index);
    if (!child) {
        o->engine().log().content_error("\"" + o->name + "\" has no child " +
                                        std::to_string(index));
        return;
    }
    if (!set_tint(*child, c))
        o->engine().log().content_error("\"" + child->name + "\" has no picture");
}

void set_text(const Ref<Text>& text, std::string words) {
    if (Text* t = text.get()) t->text = std::move(words);
}

// The price in a product's child 0's name: whole digits only; anything else is no price.
std::optional<int> price_of(Object& product) {
    Object* tag = product.child(0);
    if (!tag) return std::nullopt;
    const std::string& n = tag->name;
    int price = 0;
    const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), price);
    // The whole name must be used up: "25" gives 25, while "25c" stops early and has no price. An
    // empty name and a number too large for int have none either. The minus sign is refused by
    // hand because from_chars accepts it, and a negative price would add cash in hit(). "0" is a
    // valid price, distinct from no price.
    if (n.empty() || n[0] == '-' || n[0] == '+' || error != std::errc{} ||
        end != n.data() + n.size())
        return std::nullopt;
    return price;
}

// The hint from the shelf to the bag: shown with its animation, or hidden.
void animate_hint(Object* hint, bool on) {
    // Hiding only changes the tint and stops the animation; the object stays active. A hint
    // switched off with show() therefore needs show() as well, as tick_off() does for the arrow.
    if (!hint) return;
    set_tint(*hint, on ? kOpaqueWhite : kClearWhite);
    if (auto* a = hint->get<Animator>()) a->set_enabled(on);
}

}  // namespace

// --- The controller ----------------------------------------------------------------------------

GroceryScene::GroceryScene() { settings.coins_every_frame = true; }

void GroceryScene::begin() {
    Engine& e = engine();
    e.services().ads().HideBanner();
    GameManager& gm = GameManager::Instance(e);
    e.log().info("Amount is " + std::to_string(gm.cashamount));
    gm.GroceryCounter = 0;
    num1 = 1, num2 = 2, num3 = 3, num4 = 4, num5 = 5, num6 = 6;
    for (int i = 0; i < kListed; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Slot i shows Panel1[i + 1], so slot 0 takes the second entry. A gap in either list is
        // logged and skipped, and the other slots are still filled.
        Object* slot = at < Grid.size() ? Grid[at].get() : nullptr;
        Object* product = at + 1 < Panel1.size() ? Panel1[at + 1].get() : nullptr;
        if (!slot || !product) {
            e.log().content_error("the shopping list has no slot or product " +
                                  std::to_string(i + 1));
            continue;
        }
        if (Image* picture = image_of(slot); picture && picture_of(product))
            picture->sprite = *picture_of(product);
        // The bag refuses a product without this tag, so a listed product needs it to be sold.
        product->tag = kTag;
        if (i >= kCompared) continue;  // the sixth slot only shows its product
        slot->tag = kTag;
        set_native_size(*slot);
        e.tweens()
            .scale_local(*slot, {kSlotScale, kSlotScale, 1.0f}, kSlotGrow)
            .delay(kSlotGrowDelay)
            .ease(Ease::OutBounce);
    }
    if (Object* shelf = Content.get()) {
        // The callback holds Refs instead of the scene, so an object that has gone by then is
        // simply skipped. The pager is enabled only after the slide, when the shelf has reached
        // its place.
        Ref<Object> content = Content, arrow = Arrow, pages = PageButtons;
        e.tweens()
            .move_local(*shelf, kShelfIn, kShelfSlide)
            .ease(Ease::Linear)
            .on_complete([content, arrow, pages] {
                Object* c = content.get();
                Object* view = c ? c->parent() : nullptr;
                if (auto* pager = view ? view->get<ScrollSnapRect>() : nullptr)
                    pager->set_enabled(true);
                show(arrow, true);
                show(pages, true);
            });
    }
    e.services().ads().ShowInterstitial(kPlacement);
}

void GroceryScene::update() {
    MiniGame::update();  // the coin counter
    GameManager& gm = GameManager::Instance(engine());
    // Both texts are rewritten from GameManager each frame, so a purchase only has to change the
    // numbers.
    set_text(CashAmountCollected, std::to_string(gm.cashamount));
    set_text(Items, std::to_string(gm.GroceryCounter));
}

// The closing steps hang on the banner's tween: they run after kCompleteWait plus the 0.4 second
// shrink, and without a banner none of them happen. The scene is checked again through its Ref
// because it may have gone meanwhile.
void GroceryScene::NectTrue() {
    Object* banner = Complete.get();
    if (!banner) return;
    Ref<GroceryScene> self = ref<GroceryScene>();
    engine()
        .tweens()
        .scale_local(*banner, {0, 0, 0}, kCompleteShrink)
        .delay(kCompleteWait)
        .ease(Ease::Linear)
        .on_complete([self] {
            GroceryScene* shop = self.get();
            if (!shop) return;
            show(shop->Complete, false);
            shop->AppreciationPlay();
            shop->TaskPlay();
            if (ParticleSystem* p = shop->EndParticle.get()) p->play();
            show(shop->Next, true);
            show(shop->MainGrid, false);
            shop->open_board();
            shop->engine().services().ads().ShowInterstitial(kPlacement);
            shop->engine().step_finished("bag full");
        });
}

void GroceryScene::NextBtn() {
    SoundsPlay();
    engine().scenes().load("MiniGameCash");
}

void GroceryScene::Celebrate() {
    step_effects();
    invoke_after(kCelebrateHome, [this] { Home(); });
}

// --- A shelf product -----------------------------------------------------------------------------

ItemsDrag::ItemsDrag() {
    settings.press_sound = "";
    settings.pause_tweens = false;
}

void ItemsDrag::pressed() {
    held_ = true;
    // Only a product in the hand meets the bag: one lying on the shelf, even on a bay scrolled
    // out of sight behind the bag, never does.
    if (auto* area = object().get<Collider>()) area->set_enabled(true);
    // The shelf must not scroll along with the finger that carries a product.
    if (Object* s = Scroller.get())
        if (auto* view = s->get<ScrollView>()) view->set_enabled(false);
    animate_hint(GroceryStartAnim.get(), false);
    // Carried off the shelf, it is drawn outside the shelf's window too.
    if (auto* layer = object().get<Canvas>()) layer->clipped_by_scroll_views = false;
}

void ItemsDrag::released() { let_go_of_shelf(); }

// hit() destroys the drag of a product still in the hand. This puts back what pressed() switched,
// or the shelf would stay unable to scroll; held_ keeps it from running again after a normal
// release.
void ItemsDrag::on_destroy() {
    if (held_) let_go_of_shelf();
}

void ItemsDrag::let_go_of_shelf() {
    held_ = false;
    if (auto* area = object().get<Collider>()) area->set_enabled(false);
    if (Object* s = Scroller.get())
        if (auto* view = s->get<ScrollView>()) view->set_enabled(true);
    animate_hint(GroceryStartAnim.get(), true);
    if (auto* layer = object().get<Canvas>()) layer->clipped_by_scroll_views = true;
}

void ItemsDrag::follow(Vec3 p) {
    if (object().name != kScrollerName) {
        follow_flat(p);
        return;
    }
    // The scroller moves on a fixed vertical line: x stays 3.66, and a target y of 10 becomes
    // 4.02, one of -20 becomes -13.1.
    follow_flat({3.66f, std::clamp(p.y, -13.1f, 4.02f), 0.0f});
    ActionMoveEvent.raise();
}

// --- The bag -------------------------------------------------------------------------------------

void BagCollider::start() {
    // tick_off() raises AgainNum before using it as an index, so the first refill is
    // Panel1[kFirstRefill + 1].
    AgainNum = GroceryScene::kFirstRefill;
    CheckingAgain1 = counter = CheckingAgain2 = PreviousAgain1 = PreviousAgain2 = 0;
}

void BagCollider::refuse() {
    engine().log().info(" no neeeeeeeed ");
    engine().services().device().vibrate();
}

// Tag, price and cash are tested before anything changes, so a product turned away keeps its drag
// and costs nothing.
void BagCollider::hit(Collider& other) {
    Engine& e = engine();
    Object& product = other.object();
    if (product.tag != GroceryScene::kTag) {
        refuse();
        return;
    }
    const std::optional<int> price = price_of(product);
    if (!price) {  // a product without a price is not for sale
        refuse();
        return;
    }
    GroceryScene* shop = GroceryScene::instance.get();
    GameManager& gm = GameManager::Instance(e);
    // The exact amount is enough: 20 in cash buys a product priced 20 and leaves 0.
    if (gm.cashamount < *price) {
        e.log().info(" No Enough Amount ... Show Pop Up ... Play Mini Game ");
        if (shop) {
            show(shop->PopUp, true);
            play(shop->Popwromg);
        }
        return;
    }
    e.log().info("coming");
    gm.cashamount -= *price;
    e.log().info(" Remaining Amount" + std::to_string(gm.cashamount));
    // With its collider off and its drag gone, the product cannot be charged a second time.
    other.set_enabled(false);
    if (auto* drag = product.get<ItemsDrag>()) drag->destroy();
    e.services().device().vibrate_ms(kVibrateMs);
    if (shop) {
        show(shop->Arrow, false);
        const Sprite* bought = picture_of(&product);
        // Slots match by the path of their picture, and an emptied slot is passed over. A product
        // that matches none of the compared slots is still paid for and bagged, but the list does
        // not advance.
        for (int i = 0; i < GroceryScene::kCompared && i < static_cast<int>(shop->Grid.size());
             ++i) {
            Object* slot = shop->Grid[static_cast<std::size_t>(i)].get();
            const Sprite* listed = picture_of(slot);
            if (slot && bought && listed && !listed->path.empty() && listed->path == bought->path)
                tick_off(*shop, *slot);
        }
    }
    drop_in(product);
}

void BagCollider::tick_off(GroceryScene& shop, Object& slot) {
    Engine& e = engine();
    Tweens& tw = e.tweens();
    tint_child(&slot, 0, kOpaqueWhite);
    tw.scale_local(slot, {0, 0, 0}, kTickSeconds).ease(Ease::OutBounce);
    shop.TaskPlay();
    ++AgainNum;
    e.log().info("value is " + std::to_string(AgainNum));
    Ref<Object> on = slot.ref();
    Object* refill = AgainNum < static_cast<int>(shop.Panel1.size())
                         ? shop.Panel1[static_cast<std::size_t>(AgainNum)].get()
                         : nullptr;
    if (refill) {
        Object& next = *refill;
        // The refill becomes acceptable to the bag from here on.
        next.tag = GroceryScene::kTag;
        if (Image* picture = image_of(&slot); picture && picture_of(&next))
            picture->sprite = *picture_of(&next);
        // The growth is delayed by exactly the length of the shrink, so the two scale tweens on
        // this slot follow each other instead of overlapping.
        const float s = GroceryScene::kSlotScale;
        // The tick shows while the slot shrinks away, and is gone as the next product comes.
        tw.scale_local(slot, {s, s, s}, kTickSeconds).delay(kTickSeconds).ease(Ease::OutBounce);
        invoke_after(kTickSeconds, [on] { tint_child(on.get(), 0, kClearWhite); });
        set_native_size(slot);
    } else {
        // The catalogue has no more: the slot stays empty.
        if (Image* picture = image_of(&slot)) picture->sprite = {};
        invoke_after(kTickSeconds, [on] { tint_child(on.get(), 0, kClearWhite); });
    }
    ++CheckingAgain1;
    GameManager& gm = GameManager::Instance(e);
    ++gm.GroceryCounter;
    // The casts keep the fraction, which integer division would drop: if kToBuy were 10, the third
    // item would give 0.3 and not 0.
    shop.FillCounter =
        static_cast<float>(gm.GroceryCounter) / static_cast<float>(GroceryScene::kToBuy);
    if (Image* bar = shop.Bar.get()) bar->set_fill_amount(shop.FillCounter);
    e.step_finished("list " + std::to_string(gm.GroceryCounter));
    // The counter rises by one per call, so it cannot jump over kToBuy, and the ending starts once
    // per visit.
    if (gm.GroceryCounter == GroceryScene::kToBuy) {
        e.log().info("Shoping Done");
        show(shop.Arrow, false);
        show(shop.Complete, true);
        shop.NectTrue();
    } else {
        show(shop.Arrow, true);
        animate_hint(shop.Arrow.get(), true);
    }
}

void BagCollider::drop_in(Object& product) {
    Engine& e = engine();
    set_sorting_order(product, kInBagOrder);
    // The parent is changed first because kDropFrom and kDropTo are positions relative to the bag.
    // The praise and particles wait for the landing, and are skipped if the bag has gone by then.
    product.set_parent(&object(), true);
    product.transform.set_local_position(kDropFrom);
    Ref<BagCollider> self = ref<BagCollider>();
    e.tweens().move_local(product, kDropTo, kDropSeconds).ease(Ease::Linear).on_complete([self] {
        BagCollider* bag = self.get();
        if (!bag) return;
        if (GroceryScene* shop = GroceryScene::instance.get()) {
            shop->AppreciationPlay();
            shop->TaskPlay();
        }
        if (ParticleSystem* p = bag->bagparticles.get()) p->play();
    });
}

}  // namespace nestling
