/*
 * Moves the row of drawings between two fixed places and opens the scenes its buttons lead to.
 */
#include "scenes/painting/select_drawing.h"

#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "state/game_manager.h"

namespace nestling {

void SelectDrawing::begin() {
    invoke_after(kBannerDelay, [this] { engine().services().ads().ShowBanner(); });
}

void SelectDrawing::SelectDraw(int i) {
    SoundsPlay();
    // Stored before the load, because the painting scene's begin reads it to pick the drawing.
    GameManager::Instance(engine()).SelectedDraw = i;
    engine().scenes().load("DrawingScene");
}

void SelectDrawing::slide(float to, Ref<Button> held) {
    Object* row = engine().find("Content");
    if (!row) return;
    // The arrow passed in takes no presses until the slide ends. It is captured as a Ref and
    // looked up again then, since it may be gone by that time.
    if (Button* b = held.get()) b->interactable = false;
    engine().tweens().move_local_x(*row, to, kSlideSeconds).on_complete([held] {
        if (Button* b = held.get()) b->interactable = true;
    });
}

void SelectDrawing::MoveLeft() { slide(kSecondPage, Right); }
void SelectDrawing::MoveRight() { slide(kFirstPage, Left); }

void SelectDrawing::ExitGame() {
    SoundsPlay();
    engine().scenes().load(kHubPosition);
}

void SelectDrawing::OpenColouring() {
    SoundsPlay();
    engine().scenes().load("MiniGameSelection");
}

}  // namespace nestling
