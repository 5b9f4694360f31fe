/*
 * Keeps one action waiting until a button has been held long enough in real time. ask() stores the
 * action and shows the panel, the pointer events start and reset the count, and update() adds up
 * frame time, then closes the panel and runs the action. Asking again replaces an action still
 * waiting.
 */
#include "shell/grown_ups_gate.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/render/widgets.h"

namespace nestling {

void GrownUpsGate::ask(std::function<void()> then) {
    then_ = std::move(then);
    holding_ = false;
    held_ = 0.0f;
    set_ring(0.0f);
    if (Object* p = Panel.get()) p->set_active(true);
    engine().step_finished("grown-ups gate");
}

void GrownUpsGate::Close() {
    then_ = nullptr;
    holding_ = false;
    if (Object* p = Panel.get()) p->set_active(false);
}

bool GrownUpsGate::is_open() const {
    const Object* p = Panel.get();
    return p && p->active_self();
}

void GrownUpsGate::on_pointer_down(const PointerEvent&) {
    holding_ = true;
    held_ = 0.0f;
}

void GrownUpsGate::on_pointer_up(const PointerEvent&) {
    holding_ = false;
    held_ = 0.0f;
    set_ring(0.0f);
}

void GrownUpsGate::update() {
    if (!holding_) return;
    held_ += engine().time().real_delta_time();
    set_ring(held_ / kHoldSeconds);
    if (held_ < kHoldSeconds) return;
    // Close() clears then_, so the action is moved out first. Running it after the close lets it
    // call ask() again without the new panel being shut.
    std::function<void()> then = std::move(then_);
    Close();
    if (then) then();
}

void GrownUpsGate::set_ring(float fill) {
    // The frame that ends the hold can overshoot: 3.03 s gives 1.01, drawn as 1.
    if (Image* r = Ring.get()) r->set_fill_amount(fill < 1.0f ? fill : 1.0f);
}

void behind_gate(GrownUpsGate* gate, std::function<void()> then) {
    if (gate)
        gate->ask(std::move(then));
    else
        then();
}

void open_or_thank(Engine& engine, const std::string& address, Object* thank_you) {
    if (!address.empty())
        engine.services().device().open_url(address);
    else if (thank_you)
        thank_you->set_active(true);
}

}  // namespace nestling
