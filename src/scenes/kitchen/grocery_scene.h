#pragma once
// The grocery shop ("GroceryScene"): a shelf of products on a paged scroll view, a shopping
// list of six slots (the first five are compared), a bag, and the cash caught in the cash game
// (GameManager.cashamount, kept for the life of the app). The child drags products into the
// bag:
//
//   not on the list (untagged)   a vibration; it springs back to the shelf
//   costs more than the cash     the pop-up, whose button goes back to the cash game
//   otherwise                    paid for and dropped into the bag; each list slot showing it
//                                is ticked and refilled with the catalogue's next product
//                                (8, 9, 10, ...), counting one product bought
//
// Nine products bought fill the bar; the Complete banner shows, shrinks away 1.5 s later and
// the reward board comes up with Next. Each visit starts the list afresh (GroceryCounter 0).
// A product's price is the name of its child 0. Content builds every object
// (content/kitchen/grocery_content.h).
#include <string>
#include <vector>

#include "kit/drop_target.h"
#include "kit/return_home_drag.h"
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

class AudioSource;
class Image;
class ParticleSystem;
class Text;

class GroceryScene : public MiniGameController<GroceryScene> {
public:
    static constexpr int kToBuy = 9;
    static constexpr int kListed = 6;       // slots on the list
    static constexpr int kCompared = 5;     // the first five take part
    static constexpr int kFirstRefill = 7;  // AgainNum on start: refills come from 8 on
    static constexpr float kSlotScale = 0.8f;
    static constexpr float kCompleteWait = 1.5f;
    static constexpr const char* kTag = "GroceryItem";
    static constexpr const char* kPlacement = "Shopping Scene";
    // Where the shelf slides to as the scene starts (its first page).
    static constexpr Vec3 kShelfIn{1141.0f, -0.00001159843f, 0.0f};

    std::vector<Ref<Object>> Panel1;  // the catalogue: the shelf's products (at least 17)
    std::vector<Ref<Object>> Grid;    // the list's six slots; child 0 of each its tick
    int num1 = 1, num2 = 2, num3 = 3, num4 = 4, num5 = 5, num6 = 6;
    float FillCounter = 0.0f;  // GroceryCounter / 9
    Ref<Image> Bar;
    Ref<Object> PopUp;        // not enough cash; its button calls NextBtn
    Ref<Object> Complete;     // the banner of a full bag
    Ref<Object> MainGrid;     // the list's paper
    Ref<Object> Content;      // the shelf's scrolling content; its parent holds the pager
    Ref<Object> Arrow;        // the hint from the shelf to the bag
    Ref<Object> PageButtons;  // the shelf's page arrows, hidden until the shelf has slid in
    Ref<AudioSource> Popwromg;
    Ref<Text> CashAmountCollected;
    Ref<Text> Items;
    Ref<ParticleSystem> EndParticle;

    GroceryScene();

    void update() override;

    // The ninth product is in the bag.
    void NectTrue();
    // The pop-up's button: back to the cash game for more notes.
    void NextBtn() override;
    // The Next button, once the bag is full: to the hub.
    void NextBtnComplete() { MiniGame::NextBtn(); }
    // Bound by the scene: the three effects, then Home 2 s later.
    void Celebrate();

protected:
    void begin() override;
};

// A shelf product: held, it leaves the shelf (which stops scrolling) and follows the finger
// above everything; let go, it springs back to its place on the shelf.
class ItemsDrag : public ReturnHomeDrag {
public:
    // A product of this name slides along a fixed line instead (a scroll handle).
    static constexpr const char* kScrollerName = "scroller";

    Ref<Object> GroceryStartAnim;         // the shelf hint, hidden while a product is held
    Ref<Object> Scroller;                 // the object with the shelf's scroll view
    std::string ParentName;               // not read
    static inline std::string DressName;  // not read

    ItemsDrag();
    void on_destroy() override;

protected:
    void pressed() override;
    void released() override;
    void follow(Vec3 target) override;

private:
    // The shelf scrolls again and the hint shows (also when the bag takes the product from the
    // finger, which then lets go of nothing).
    void let_go_of_shelf();
    bool held_ = false;
};

// The bag's trigger: it takes a product off the list, paid for, into the bag.
class BagCollider : public DropTarget {
public:
    static constexpr int kVibrateMs = 40;
    static constexpr int kInBagOrder = 17;
    static constexpr Vec3 kDropFrom{0.4f, 1.31f, 0.0f};  // bag units
    static constexpr Vec3 kDropTo{0.4f, -0.23f, 0.0f};
    static constexpr float kDropSeconds = 0.6f;
    static constexpr float kTickSeconds = 0.5f;

    BagCollider() : DropTarget(Who().own_name("bag")) {}

    int AgainNum = GroceryScene::kFirstRefill;  // the catalogue index last put on the list
    int CheckingAgain1 = 0;                     // slots ticked off
    int counter = 0, CheckingAgain2 = 0, PreviousAgain1 = 0, PreviousAgain2 = 0;  // not read
    Ref<ParticleSystem> bagparticles;

    void start() override;

protected:
    void hit(Collider& other) override;

private:
    void refuse();
    // Ticks slot `slot` off and refills it from the catalogue while there is more.
    void tick_off(GroceryScene& shop, Object& slot);
    void drop_in(Object& product);
};

}  // namespace nestling
