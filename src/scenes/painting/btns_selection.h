#pragma once
// The colouring screen of patterns and stickers (in "MiniGameSelection"): a drawing painted
// with the pattern canvas, whose brush reveals the pattern chosen (colours, stripes, dots,
// checks), and stickers spawned onto the page and dragged about. Home leads to the hub.
//
// Content builds every object (content/painting/colouring_chooser_content.h).
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

class BtnsSelection : public MiniGameController<BtnsSelection> {
public:
    static constexpr Vec3 kBadgeAt{-343, 353, 0};  // "Achievements Button", out of the way
    static constexpr Vec3 kC1Up{62, 81.5f, 0}, kC1Down{62, -81.4f, 0};
    static constexpr Vec3 kC2Up{1, 53, 0}, kC2Down{1, -53.25001f, 0};
    static constexpr float kSlideSeconds = 0.8f;
    static constexpr Vec3 kStickerMadeAt{5.33f, 1.85f, 0};
    static constexpr float kStickerMinX = -29, kStickerMaxX = 33.5f;
    static constexpr float kStickerMinY = -28.5f, kStickerMaxY = 33;
    static constexpr float kStickerFlight = 1.0f;
    static constexpr float kStickerArm = 0.001f;

    std::vector<Ref<Object>> Panel;
    std::vector<Ref<Object>> Shinetool, Shine, Shine2;  // highlights: tools, patterns, stickers
    Ref<Object> C1, C2;
    Ref<Object> Sticker;      // the template
    Ref<Object> StickerArea;  // where stickers go, over the page
    int Counter = 0;
    Ref<Object> Temp;

    void ToolsSelection(int i);
    // Pattern buttons, from 0 (the pattern itself is set by the palette bound to the button).
    void SelectPattern(int i);
    void StickersPlace(int i);
    void ShareScreenGame();

protected:
    void begin() override;
};

}  // namespace nestling
