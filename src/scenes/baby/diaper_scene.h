#pragma once
// The diaper change ("DiaperScene"): the player designs a new diaper, puts it on the baby and
// tucks the baby in. There is no Next and no reward board; the player leaves with Home.
//
//   design    in any order and as often as wanted: a tab opens its option list (it slides in
//             from above); a colour or a pattern button picks the brush (the colour canvas
//             PaintObj or the pattern canvas TexObj, the other switched off) and its picture;
//             a sticker button flies a new sticker "Sticker"+n (tag "Stickers") onto the
//             diaper, where it can be dragged about once it lands (painting is off after a
//             sticker until a brush is picked again)
//   Done      the diaper, stickers and all, moves into the changing view (off screen at
//             first); the baby plays "babydiaper"; 1.2 s later the diaper comes in (0.6 s),
//             its stickers stop being draggable and the diaper becomes draggable, with the
//             pointer "Arrow2" from it to the baby
//   change    the diaper dropped on "DiaperColl" at the baby's bottom goes on the baby and
//             the old diaper goes; let go anywhere else it springs back to where it waits
//   tuck in   the blanket shows with its pointer; a tap lays it over the baby, who closes its
//             eyes and sleeps. The scene stays so; a hand points at Home.
//
// A sticker whose flight ends after Done (a sticker button tapped just before it) stays where
// it landed and is never made draggable, and the diaper's arrival skips stickers that are not
// draggable yet, so the change always goes on.
//
// Content builds every object (content/baby/diaper_content.h) and hands this controller its
// references; the design is not saved, so each visit starts with a blank diaper.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

class AudioSource;

class DiaperScene : public MiniGameController<DiaperScene> {
public:
    // The diaper's own parts are its first kOwnParts children; placed stickers follow them.
    static constexpr std::size_t kOwnParts = 5;
    static constexpr float kComeDelay = 1.2f;    // from Done to the diaper coming in
    static constexpr float kComeSeconds = 0.6f;  // its way in
    static constexpr float kListSlide = 0.5f;    // an option list sliding into view
    static constexpr float kStickerFlight = 0.4f;
    static constexpr float kStickerArm = 0.001f;  // from landing to being draggable
    static constexpr float kBlanketSeconds = 0.5f;
    static constexpr float kHomeHintDelay = 1.5f;

    // Where the diaper waits in the changing view, and where it sits on the baby (local
    // positions and scales under DiaperPanel, canvas units).
    static constexpr Vec3 kDiaperWaits{463.0f, -229.0f, 1.0f};
    static constexpr Vec3 kDiaperOnBaby{6.0f, -218.7f, 0.0f};
    static constexpr float kWaitingScale = 142.4198f;
    static constexpr float kOnBabyScale = 95.12576f;
    // The diaper's grip while it waits, in its own units.
    static constexpr Vec2 kGripSize{1.723023f, 1.049864f};
    static constexpr Vec2 kGripOffset{0.005068243f, 1.224932f};

    Ref<Object> MainObjDiaper;     // tag "Diaper"; children 0..4 its parts, then the stickers
    Ref<Object> PaintObj, TexObj;  // the colour and the pattern canvas, each with a collider
    Ref<Object> Grid;              // the panel of the option lists, hidden at first
    // The option lists (colours, patterns, stickers); child 0 of each is what slides in.
    std::vector<Ref<Object>> Scrollers;
    // The highlight rings of the colour, pattern and sticker buttons: button i lights i - 1.
    std::vector<Ref<Object>> Colorshien, Texshine, Shine2;
    Ref<Object> Sticker;      // the template every placed sticker is copied from (hidden)
    Ref<Object> Temp;         // the sticker copy last made
    int Counter = 0;          // stickers placed this visit
    Ref<Object> DiaperPanel;  // the changing view, hidden at first
    Ref<Object> Baby;         // in the changing view; animation state "babydiaper"
    Ref<Object> Blanket;      // a button bound to TapOnBlanket, hidden at first
    Ref<Object> BlanketArrow;
    Ref<Object> Closeeye1, Closeeye2;  // the baby's open eyes, and its shut ones (hidden)
    Ref<AudioSource> BrushSound;       // restarted by the canvases on every frame they paint
    Ref<Object> TabHint;               // points at the list tabs until one is opened
    Ref<Object> HomeHint;              // points at Home a little after the baby falls asleep

    // Design.
    void ScrollerOn(int i);     // tab i, from 0
    void Colorsbtn(int i);      // colour button i, from 1
    void Pattrbtn(int i);       // pattern button i, from 1
    void StickersPlace(int i);  // sticker button i, from 1
    void DragStikcers(int index);

    // The change.
    void DiaperPaneltrue();  // Done
    void DiaperCome();
    void DragDiaper();
    void BlanketTime();
    void TapOnBlanket();

protected:
    void begin() override;

private:
    void switch_painting(bool colour, bool pattern);
    void stickers_stay();

    bool designing_ = true;  // Done not tapped yet
};

}  // namespace nestling
