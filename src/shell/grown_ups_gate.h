#pragma once
// The grown-ups' gate before anything that leaves the game (the privacy page, rating, more
// games): a panel with one button that must be held down for three seconds while a ring fills
// around it. A small child tapping about does not hold that long by chance; a parent, told so
// by the panel's words, passes in seconds. Letting go early empties the ring; the close button
// or a tap beside the card shuts the gate and nothing happens.
//
// The behaviour sits on the hold button; content builds the panel (content/shell/grown_ups.h).
#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Engine;
class Image;

class GrownUpsGate : public Behaviour {
public:
    static constexpr float kHoldSeconds = 3.0f;  // real time

    Ref<Object> Panel;  // the gate, hidden until asked
    Ref<Image> Ring;    // fills while the button is held

    // Shows the gate; `then` runs once it is passed.
    void ask(std::function<void()> then);
    // Shuts the gate without passing it.
    void Close();
    bool is_open() const;

    bool wants_pointer() const override { return true; }
    void on_pointer_down(const PointerEvent&) override;
    void on_pointer_up(const PointerEvent&) override;
    void update() override;

private:
    void set_ring(float fill);
    std::function<void()> then_;
    bool holding_ = false;
    float held_ = 0.0f;
};

// Runs `then` once the gate is passed; at once when there is no gate.
void behind_gate(GrownUpsGate* gate, std::function<void()> then);

// Opens `address` in the browser, or, with no address, shows `thank_you`.
void open_or_thank(Engine& engine, const std::string& address, Object* thank_you);

}  // namespace nestling
