/*
 * Polls the back key each tick and sends it through the same scene load as Home().
 */
#include "shell/coming_soon_screen.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace nestling {

void ComingSoonScreen::update() {
    if (engine().input().back_pressed()) Home();
}

void ComingSoonScreen::Home() { engine().scenes().load(kHub); }

}  // namespace nestling
