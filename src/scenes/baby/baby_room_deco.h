#pragma once
// The baby room ("BabyRoomDecoration"): the player tidies the messy nursery in four fixed steps,
// each tool arriving when the step before has ended, then decorates it freely:
//
//   trash    drag the five pieces ("t1".."t5") into the bin, one at a time: each piece becomes
//            draggable when the one before is in; after the fifth the bin leaves
//   floor    rub the mop over the three floor stains ("d1".."d3", tag "Dirt"): each new
//            overlap lowers a stain's alpha by 0.2, so from 1 (in float) five leave a tiny
//            positive alpha and the sixth takes it below 0; the step ends in the update after
//            the last floor stain reaches alpha 0 or less, even while the mop is held
//   window   the same with the wiper over the two window stains (tag "Shower")
//   crib     the crib pop-up: snap three loose sticks into their slots, one after the other
//   decorate eight categories (floor, wall, carpet, curtains, crib hanging, crib, toys, letter
//            blocks), each a list of items; every tap changes the room at once. Next shows with
//            the first category opened: its first press brings the baby in, its second goes to
//            the hub, later ones do nothing.
//
// Content builds every object (content/baby/baby_room_content.h) and hands this controller its
// references; the draggables and drop targets below call back through `instance`.
#include <string>
#include <vector>

#include "kit/drop_target.h"
#include "kit/return_home_drag.h"
#include "kit/snap_to_slot_drag.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"
#include "progress/selling_controller.h"

namespace nestling {

class ParticleSystem;

class BabyRoomDeco : public MiniGameController<BabyRoomDeco, SellingController> {
public:
    static constexpr int kTrash = 5;
    static constexpr int kSticks = 3;
    static constexpr int kToyPlaces = 4;
    static constexpr float kStainStep = 0.2f;
    static constexpr const char* kPlacement = "BabyRoomDecoration";

    // Tidying.
    Ref<Object> Bin;                   // "bin", with Bincoll
    std::vector<Ref<Object>> Trashes;  // "t2".."t5": interface items, drag and collider off
    Ref<Object> TrashAnim;             // the hint of "t1", hidden at first
    Ref<Object> Mop;    // "dirt_cleaner": child 0 its head "ClenerCollider", child 2 its hint
    Ref<Object> Wiper;  // "wiper": child 0 its head "wipercol", child 2 its hint
    std::vector<Ref<Object>> dirt;    // [0..2] floor stains (tag "Dirt"), [3..4] window ("Shower")
    Ref<Object> PopUpCrib;            // the crib repair, hidden at first
    std::vector<Ref<Object>> Sticks;  // the loose sticks: drag and collider off, child 0 a hint
    Ref<Object> RepairedCrib;         // the room's crib, which shows "bag/front" once repaired

    // Decorating.
    Ref<Object> GRid, GridCon;  // the category grid (hidden at first) and its sliding content
    std::vector<Ref<Object>> Gridshine;  // highlights of the category buttons
    std::vector<Ref<Object>> Scrollers;  // one item list per category, hidden at first
    Ref<Object> Scroller;                // the frame of the lists, hidden at first
    Ref<Object> ArrowMain, ArrowSub;     // pointers at the grid and at a list
    Ref<Object> Floors, Floor2;      // the floor, and the layer whose child 0 brings a new one in
    Ref<Object> Walls, Wall2;        // the same for the wall
    Ref<Object> Mat;                 // the carpet (animation "CarpetBabyroom"), hidden at first
    Ref<Object> Curtains;            // the curtain's back; child 0 the curtain; hidden at first
    Ref<Object> Hangings;            // the crib's hanging mobile (animated), hidden at first
    std::vector<Ref<Object>> Cribs;  // the cribs to choose from, one shown at a time
    std::vector<Ref<Object>> PositionArray;  // the four toy places (sprites)
    std::vector<Ref<Object>> BLocks;         // the three letter-block places (sprites)
    std::vector<Ref<Object>> FLoorshine, Wallshine, Matshine, Curtainshine, Hangingshine, Cribshine,
        toyshine, Alphashine;  // highlights of each category's item buttons
    Ref<Object> Baby;          // out of view at first; child 2 shows once it has arrived
    Ref<Object> UnlockPanel, VideoPanel;

    int trashcounter = 0;                        // trash pieces made draggable after "t1"
    int cribno = 0;                              // sticks made draggable
    int PCounter = 0;                            // the toy place last used, 1..4
    Vec3 Pos1{}, Pos2{}, Pos3{}, Pos4{}, Pos{};  // the toy places, read on start; the one in use
    bool check = false;                          // the floor is clean
    bool check2 = false;                         // the window is clean
    int counterBtn = 0;                          // the last lock overlay tapped; not read

    // No click on Next or Home; the coin counter refreshed every frame.
    BabyRoomDeco();
    void update() override;

    // Tidying.
    void AddDragOnTrash();
    void BinOut();  // the fifth piece is in: the bin leaves, then the mop comes
    void MopCome();
    void MopBack();
    void WiperBack();
    void CribBroken();
    void SticksDrag();
    void AfterCrib();

    // Decorating: category i (1..8) and item i (1..) of a list.
    void GridEnter(int i);
    void Indicationtrue();
    void FloorChange(int i);
    void WallsChange(int i);
    void CarpetsChange(int i);
    void CurtainsChange(int i);
    void CribDecorationsChange(int i);
    void CribChange(int i);
    void ToysClick(int i);
    void Blocks(int i);

    // The first press brings the baby in, the second goes to the hub, later ones do nothing.
    void NextBtn() override;
    void ShareScreenGame();

    // Bindings of the scene content.
    void LockedBrasletIndex(int num) { counterBtn = num; }
    void CrossUnlock();
    void CrossVideo();

protected:
    void begin() override;
    void purchase_sound() override { SoundsPlay(); }

private:
    Routine bin_arrives();
    Routine bin_leaves();
    Routine mop_arrives();
    Routine mop_leaves();
    Routine wiper_leaves();
    Routine grid_shows_itself();
    Routine toy_flies(int place, Vec3 to, int toy);
    Routine baby_arrives();
    void slide_in(const Ref<Object>& layer, const Ref<Object>& piece, const std::string& path,
                  Vec3 in, Vec3 waits);
    void end_floor_step();
    void end_window_step();
    // Every highlight of a category's items off, then item i's on; the three effects.
    void pick(const std::vector<Ref<Object>>& shines, int i);
};

// The trash pieces: return-home, raised to 400 in their own layer while held, the hint hidden.
class TrashDrag : public ReturnHomeDrag {
public:
    static constexpr int kHeldOrder = 400;
    TrashDrag() { settings.held_order = kHeldOrder; }
};

// The mop and the wiper: return-home at sprite order 400; the wiper's sound stops on release.
class BabyRoomDrag : public ReturnHomeDrag {
protected:
    void released() override;
};

// A loose crib stick: snaps into its slot (the stick's name + "a") during the drag, in world
// units; while held the slot shows grey. No press sound, and its hint bob keeps going.
class StickDrag : public SnapToSlotDrag {
public:
    float value1 = 0.0f;      // set on start; not read
    static inline int x = 0;  // set on start; not read

    StickDrag();
    void start() override;

protected:
    void pressed() override;
    void released() override;
    void follow(Vec3 target) override;
    void placed(Object& slot) override;
};

// On the bin: a trash piece that touches it drops in.
class Bincoll : public DropTarget {
public:
    Bincoll() : DropTarget(Who().own_name("bin").other_tag("trash")) {}
    int counter = 0;  // pieces in the bin

protected:
    void hit(Collider& piece) override;
};

// On the mop's head: each new touch of a floor stain scrubs it a step.
class CleanerCollider : public DropTarget {
public:
    CleanerCollider() : DropTarget(Who().own_name("ClenerCollider").other_tag("Dirt")) {}
    Ref<ParticleSystem> DustP;

protected:
    void hit(Collider& stain) override;
};

// On the wiper's head: each new touch of a window stain wipes it a step.
class wipercol : public DropTarget {
public:
    wipercol() : DropTarget(Who().own_name("wipercol").other_tag("Shower")) {}
    Ref<ParticleSystem> Water;

protected:
    void hit(Collider& stain) override;
};

}  // namespace nestling
