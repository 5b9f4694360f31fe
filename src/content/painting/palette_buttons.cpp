/*
 * Builds the palette's round buttons and ties a click on one to the pen. A table pairs a setter of
 * the palette behaviour with the colour drawn on the button, and the button's number picks the
 * entry, so look and effect cannot drift apart. The click looks the behaviour up again through a
 * Ref, so a button left over after the behaviour is gone changes no pen.
 */
#include "content/painting/palette_buttons.h"

#include <array>

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"
#include "scenes/painting/drawing_settings_drawing_color.h"

namespace nestling {
namespace {

using painting::DrawingSettings_DrawingColor;
using Handler = void (DrawingSettings_DrawingColor::*)();

// `shown` is just the button's look. The pen's own colour is whatever `set` gives it, so a new
// entry needs both to agree.
struct PaletteColour {
    Handler set;
    Color shown;
};
// Turns channels of 0 to 255 into the 0 to 1 range of Color, fully opaque: 51 becomes 0.2.
constexpr Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}
// In the order of the buttons, counted from 1: eleven colours and the eraser.
const std::array<PaletteColour, kPaletteColours> kColours = {{
    {&DrawingSettings_DrawingColor::SetMarkerRed, rgb(255, 0, 0)},
    {&DrawingSettings_DrawingColor::SetMarkerOrange, rgb(238, 44, 88)},
    {&DrawingSettings_DrawingColor::SetMarkerLightOrange, rgb(238, 158, 44)},
    {&DrawingSettings_DrawingColor::SetMarkeryellow, rgb(255, 235, 4)},
    {&DrawingSettings_DrawingColor::SetMarkerGreen, rgb(0, 255, 0)},
    {&DrawingSettings_DrawingColor::SetMarkerCgreen, rgb(0, 255, 255)},
    {&DrawingSettings_DrawingColor::SetMarkerskyblue, rgb(44, 232, 238)},
    {&DrawingSettings_DrawingColor::SetMarkerLightBlue, rgb(73, 138, 200)},
    {&DrawingSettings_DrawingColor::SetMarkerBlue, rgb(0, 0, 255)},
    {&DrawingSettings_DrawingColor::SetMarkerpurple, rgb(161, 45, 238)},
    {&DrawingSettings_DrawingColor::SetMarkerMagenta, rgb(255, 0, 255)},
    {&DrawingSettings_DrawingColor::SetEraser, rgb(255, 255, 255)},
}};

}  // namespace

Object& add_palette_button(Object& parent, const std::string& name, Vec2 at, float diameter,
                           int number, bool pencil, DrawingSettings_DrawingColor& palette,
                           Assets& art, std::function<void()> also) {
    // Numbers count from 1: button 1 reads entry 0 and button 12 reads entry 11, the eraser. The
    // index is not checked here, so callers must keep to 1 to kPaletteColours.
    const PaletteColour& c = kColours[static_cast<std::size_t>(number - 1)];
    Object& b = ui::round_button(parent, name, at, diameter, pencil ? palette::kCream : c.shown,
                                 art.picture("ui/disc"),
                                 art.picture(pencil ? "painting/pencil" : "painting/brush"));
    // The disc of a pencil button is cream, so the colour goes on the picture instead. This relies
    // on round_button making that picture the first child.
    if (pencil) b.children().front()->get<Image>()->color = c.shown;
    Ref<DrawingSettings_DrawingColor> pen = palette.ref<DrawingSettings_DrawingColor>();
    // `also` runs before the setter, so the pen's colour is set last and wins over anything the
    // handler did to it. An empty `also` is skipped.
    b.get<Button>()->add_listener([pen, set = c.set, also = std::move(also)] {
        if (also) also();
        if (DrawingSettings_DrawingColor* d = pen.get()) (d->*set)();
    });
    return b;
}

}  // namespace nestling
