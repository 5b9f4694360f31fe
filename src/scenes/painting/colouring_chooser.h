#pragma once
// The small chooser of the colouring screens ("MiniGameSelection"), reached from the drawing
// picker's crayons: the drawings to paint (the picker), or one of the two screens that open
// here: the colouring pages (Coloring), painting with stamps and stickers (MyColorPaint), and
// patterns and stickers (BtnsSelection).
// Home leads to the hub.
//
// Content builds every object (content/painting/colouring_chooser_content.h).
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

class ColouringChooser : public MiniGameController<ColouringChooser> {
public:
    static constexpr int kDrawingPicker = 11;  // build position of "DrawingSelection"
    static constexpr float kBannerDelay = 1.5f;

    Ref<Object> Chooser;          // the cards
    Ref<Object> ColouringScreen;  // the colouring pages, hidden until chosen
    Ref<Object> PaintScreen;      // painting with stamps and stickers, hidden until chosen
    Ref<Object> PatternScreen;    // patterns and stickers, hidden until chosen

    void OpenColouringPages();
    void OpenPaint();
    void OpenPatterns();
    void OpenDrawings();

protected:
    void begin() override;
};

}  // namespace nestling
