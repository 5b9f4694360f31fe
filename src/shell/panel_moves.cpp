/*
 * Moves panel content into place with linear tweens as a panel is enabled, and swaps two canvases
 * after a delay. The three slide behaviours share slide(), which finds the first child, places it
 * at a start point if one is given, and starts the tween. LoadNewPanle uses the same delayed swap
 * from start() and from later calls.
 */
#include "shell/panel_moves.h"

#include <optional>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace nestling {
namespace {

// The panel's first child, or nullptr with a content error.
Object* first_child(Behaviour& panel) {
    Object* c = panel.object().child(0);
    if (!c) panel.engine().log().content_error(panel.object().name + " has no child to move");
    return c;
}

void slide(Behaviour& panel, std::optional<Vec3> from, Vec3 to, float seconds) {
    Object* c = first_child(panel);
    if (!c) return;
    // Put back to the start each time, so a panel shown again repeats the full slide.
    if (from) c->transform.set_local_position(*from);
    panel.engine().tweens().move_local(*c, to, seconds).ease(Ease::Linear);
}

}  // namespace

void GridMoveConent::on_enable() { slide(*this, kFrom, kTo, 0.4f); }
void MoveContnt::on_enable() { slide(*this, kFrom, kTo, 0.5f); }
void ScrollerMove::on_enable() { slide(*this, std::nullopt, Pos, 0.6f); }

void LoadNewPanle::start() { ShowOldCanvse(); }

void LoadNewPanle::ShowOldCanvse() {
    invoke_after(kDelay, [this] {
        if (Object* o = OldCanvse.get()) o->set_active(true);
        if (Object* n = NewCanvse.get()) n->set_active(false);
    });
}

}  // namespace nestling
