#pragma once
// The painting scene ("DrawingScene"): the drawing chosen in the picker is coloured with the
// colour canvas, with a brush or a pencil in a dozen colours, and decorated with stamps printed
// wherever the child taps. Three trays hold the tools: brush colours, pencil colours, stamps;
// opening a tray turns stamping off, choosing a stamp turns it on. Some colours and stamps are
// locked until bought with coins. Home leads to the hub, Next back to the picker.
//
// Content builds every object (content/painting/drawing_content.h).
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "progress/selling_controller.h"

namespace nestling {

class PaitingScene : public MiniGameController<PaitingScene, SellingController> {
public:
    static constexpr int kBrushWidth = 16;
    static constexpr int kPencilWidth = 2;
    static constexpr float kBannerDelay = 1.5f;
    // A tray's content drops in from above (its parent's units), in half a second.
    static constexpr Vec3 kTrayFrom{-7, 129, 0};
    static constexpr float kTrayTo[3] = {-140, -151, -138};
    static constexpr float kTraySeconds = 0.5f;
    static constexpr float kStampScale = 0.8f;  // printed stamps, of the template's

    std::vector<Ref<Object>> shapes;     // the drawings; the chosen one is shown
    std::vector<Ref<Object>> Scrollers;  // [0] brush colours, [1] pencil colours, [2] stamps
    Ref<Object> Grid;                    // the tray frame
    // Highlights of the colour, pencil and stamp buttons: one lit at a time.
    std::vector<Ref<Object>> ShineColor, Shinepencil, StampShine;
    Ref<Object> StampImage;  // the stamp template, a world sprite off screen
    bool Stamp = false;      // a stamp is chosen: the next touch prints it
    int StampCounter = 0;
    Ref<Object> Temp;  // the last stamp printed
    Ref<AudioSource> BrushSound;

    PaitingScene();

    // Tray buttons (0 brush, 1 pencil, 2 stamps).
    void ScrollerOn(int i);
    // Pencil and brush colour buttons, counted from 1; the palette sets the colour itself.
    void PencilClick(int i);
    void PenClick(int i);
    // Stamp buttons, counted from 1.
    void stampSelection(int num);

    void update() override;

protected:
    void begin() override;

private:
    // The canvases of the drawing on show take no strokes while a stamp is chosen: a touch
    // prints the stamp instead of a dab of paint under it.
    void switch_canvases(bool on);
    Object* shown_shape() const;
};

}  // namespace nestling
