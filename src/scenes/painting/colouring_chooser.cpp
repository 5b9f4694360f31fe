/*
 * Swaps the chooser's cards for one of three screens kept in the same scene and reports a finished
 * step, while the drawings are a scene of their own and are loaded instead.
 */
#include "scenes/painting/colouring_chooser.h"

#include "kit/refs.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/services.h"

namespace nestling {

// Sets all four objects, so the scene opens on the cards whatever visibility they were built with.
void ColouringChooser::begin() {
    show(ColouringScreen, false);
    show(PaintScreen, false);
    show(PatternScreen, false);
    show(Chooser, true);
    invoke_after(kBannerDelay, [this] { engine().services().ads().ShowBanner(); });
}

void ColouringChooser::OpenColouringPages() {
    SoundsPlay();
    show(Chooser, false);
    show(ColouringScreen, true);
    engine().step_finished("colouring pages");
}

void ColouringChooser::OpenPaint() {
    SoundsPlay();
    show(Chooser, false);
    show(PaintScreen, true);
    engine().step_finished("paint");
}

void ColouringChooser::OpenPatterns() {
    SoundsPlay();
    show(Chooser, false);
    show(PatternScreen, true);
    engine().step_finished("patterns");
}

void ColouringChooser::OpenDrawings() {
    SoundsPlay();
    engine().scenes().load(kDrawingPicker);
}

}  // namespace nestling
