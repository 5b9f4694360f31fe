#pragma once
// The pieces of the diaper scene's content, built by diaper_content() in this order: the
// design view (the diaper with its two canvases, the list tabs, the option lists, Done), then
// the changing view (the table, the baby, the old diaper, the blanket and the pointers).
#include <array>
#include <string>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace nestling {

class Assets;
class DiaperScene;
class Object;
class Scene;

namespace diaper {

// Draw orders, back to front. The design view is an interface layer under the changing view's,
// and the diaper's sprites draw over both, since the diaper moves from one to the other; the
// blanket and the pointers draw over the diaper on the baby; the heads-up layer over all.
inline constexpr int kBackdropOrder = -100;
inline constexpr int kDesignOrder = 10;
inline constexpr int kChangingOrder = 30;
inline constexpr int kDiaperOrder = 40;  // its five parts take 40..44, its stickers 45
inline constexpr int kStickerOrder = 45;
inline constexpr int kBlanketOrder = 60;
inline constexpr int kPointerOrder = 70;
inline constexpr int kHudOrder = 80;

// The layer of the diaper's canvases: the only colliders the brush paints on.
inline constexpr int kPaintLayer = 8;

// The diaper's pictures are kCanvasWidth x kCanvasHeight pixels at kPixelsPerDiaperUnit, so
// the diaper is about 1.72 x 1.05 of its own units, around its grip's centre
// (DiaperScene::kGripOffset); it is drawn kDesignScale canvas units to one of them.
inline constexpr int kCanvasWidth = 344;
inline constexpr int kCanvasHeight = 210;
inline constexpr float kPixelsPerDiaperUnit = 200.0f;
inline constexpr float kDesignScale = 320.0f;
// Where the diaper's middle lies while it is designed (canvas units).
inline constexpr Vec2 kDesignAt{-160.0f, 20.0f};

// The colours of the colour list, in the order of their buttons.
inline constexpr std::array<Color, 12> kColours = {{
    {1.0f, 1.0f, 1.0f, 1.0f},     // white
    {1.0f, 0.62f, 0.75f, 1.0f},   // pink
    {0.94f, 0.32f, 0.31f, 1.0f},  // red
    {1.0f, 0.62f, 0.26f, 1.0f},   // orange
    {1.0f, 0.83f, 0.23f, 1.0f},   // yellow
    {0.7f, 0.87f, 0.3f, 1.0f},    // lime
    {0.42f, 0.8f, 0.47f, 1.0f},   // green
    {0.37f, 0.84f, 0.77f, 1.0f},  // teal
    {0.56f, 0.8f, 0.97f, 1.0f},   // sky
    {0.3f, 0.49f, 1.0f, 1.0f},    // blue
    {0.61f, 0.42f, 0.95f, 1.0f},  // purple
    {0.85f, 0.72f, 0.98f, 1.0f},  // lilac
}};
inline constexpr int kPatterns = 6;   // pictures diaper/pattern1..6
inline constexpr int kStickers = 12;  // pictures stickers/1..12

struct Builder {
    Scene& scene;
    Assets& art;
    DiaperScene& diaper;
};

// The design view on its interface layer: the diaper and the sticker template, the tabs and
// their hint, the option lists in "Grid", and Done.
void add_design(const Builder& b);
// The changing view "DiaperPanel", hidden until Done.
void add_changing_view(const Builder& b);

}  // namespace diaper
}  // namespace nestling
