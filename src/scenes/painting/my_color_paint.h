#pragma once
// The colouring screen with tool panels (in "MiniGameSelection"): a drawing coloured with the
// colour canvas from colour panels, stamps printed where the child taps (at the template's
// size), stickers spawned onto the page and dragged about, a bin that takes stickers, locked
// stamps and stickers bought with coins, and the share button. Exit and Back lead to the drawing
// picker.
//
// Content builds every object (content/painting/colouring_chooser_content.h).
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "progress/selling_controller.h"

namespace nestling {

class MyColorPaint : public MiniGameController<MyColorPaint, SellingController> {
public:
    static constexpr int kDrawingPicker = 11;
    // The drawers slide up out of sight, then down into place, in their panels' units.
    static constexpr Vec3 kC1Up{0, 280, 0}, kC1Down{0, -252, 0};
    static constexpr Vec3 kC2Up{0, 287, 0}, kC2Down{0, -322, 0};
    static constexpr float kUpSeconds = 0.8f, kDownSeconds = 0.5f;
    // Stickers are made at the template's spot and fly to a random place on the page (the
    // sticker area's units) in half a second; they can be dragged once they land.
    static constexpr Vec3 kStickerMadeAt{5.33f, 1.85f, 0};
    static constexpr float kStickerMinX = -70, kStickerMaxX = 66;
    static constexpr float kStickerMinY = -32, kStickerMaxY = 51;
    static constexpr float kStickerZ = -3;
    static constexpr float kStickerFlight = 0.5f;
    static constexpr float kStickerArm = 0.001f;

    std::vector<Ref<Object>> PanelColors, MainPanels;
    Ref<Object> C1, C2;
    Ref<Object> StampImage;
    bool Stamp = false;
    int StampCounter = 0;
    Ref<Object> Temp;
    Ref<Object> Sticker;      // the sticker template
    Ref<Object> StickerArea;  // where stickers go, over the page
    int Counter = 0;
    Ref<Object> Temp2;
    Ref<Object>& VideoPanel = NotEnoughPanel;

    void ColorSelection(int i);
    void ToolSelection(int i);
    void stampSelection(int num);
    void StickersPlace(int i);
    void ShareScreenGame();
    void ExitGame();
    void BackGame();
    void CrossNeedMore();

    void update() override;

protected:
    void begin() override;
};

}  // namespace nestling
