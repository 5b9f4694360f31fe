#pragma once
// The mom room ("MomRoomDecoration"): the player furnishes the mother's bedroom. A row of eight
// category buttons (floor, walls, curtains, bed sheet, pillow, lamp, carpet, side table) opens
// one list of variants at a time; a tap on a variant puts it into the room at once:
//
//   floor, walls   the variant slides in on an overlay layer from where it waits; at the end of
//                  its slide it is written into the room and the overlay goes back. A choice
//                  made during a slide starts a second slide on the same overlay, and each slide
//                  writes its own variant at its end, so the later choice is what stays.
//   the others     the room's piece takes the variant's picture and shows; the lamp and the
//                  carpet play their animations
//
// Only a floor choice shows Next. Its first press opens the reward board, later presses go to
// the hub. A switch on the wall toggles the light, starting with on. Some variants are locked
// and bought with coins; each lock's name is its saved key.
#include <vector>

#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "progress/selling_controller.h"

namespace nestling {

class MomRoomDecoration : public MiniGameController<MomRoomDecoration, SellingController> {
public:
    static constexpr const char* kPlacement = "Mom Room Decoration";
    static constexpr float kBannerDelay = 1.5f;

    Ref<Object> GridSelection;            // the panel holding the variant lists
    std::vector<Ref<Object>> Scrollers;   // one variant list per category
    std::vector<Ref<Object>> MainShine;   // highlights of the category buttons
    Ref<Object> Floor, Floor2;            // the floor, and the overlay that slides a new one in
    Ref<Object> Wall, Wall2;              // the same for the wall
    std::vector<Ref<Object>> CutainsObj;  // one whole curtain per variant, one shown
    Ref<Object> BedSheet, OldBedsheet, Pillow, OldPillow;
    Ref<Object> Lamp, Carpet, SideTable;  // the lamp and the carpet animate ("LampAnim", "Matanim")
    std::vector<Sprite> Floors, Walls, BedSheets, Pillows, Lamps, Carpets, Tables;
    std::vector<Ref<Object>> floorShine, WallShine, CurtainShine, BedShine, PillowsShine, LampShine,
        CarpetShine, TableShine;  // highlights of each list's variants
    Ref<Object> Arrow2;           // a hint, hidden by the first choice
    Ref<Object> Light;            // the light the switch turns on and off
    int co = 0;                   // 1 while the light is on
    Ref<Object>& Nextbtn = Next;

    // Next opens the board first; only Home clicks.
    MomRoomDecoration();

    void DelayAdShow();
    void GridSelectionDecoration(int num);  // category num (1..8)
    void FalseObject();
    void FalseFloorShine();
    void FalseOtherCurtains();
    // The variants, num from 1.
    void FloorChange(int num);
    void WallsChange(int num);
    void CurtainsChange(int num);
    void BedSheetChange(int num);
    void PillowChange(int num);
    void LampChange(int num);
    void CarpetsChange(int num);
    void SideTableChange(int num);
    void lightOff();

    void NextBtn() override;
    void Home() override;
    void LockedItems(Object& tapped, int price) override;

protected:
    void begin() override;
    void board_opened() override;

private:
    // The highlights off and variant num's on; the three effects.
    void chosen(std::vector<Ref<Object>>& shines, int num);
    // The overlay takes the picture and slides to `in`; at the end the room's piece takes it
    // and the overlay goes back to `waits`.
    void slide_in(const Ref<Object>& overlay, const Ref<Object>& piece, const Sprite& picture,
                  Vec3 in, float seconds, Vec3 waits, bool log_arrival);
};

}  // namespace nestling
