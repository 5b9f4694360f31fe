#pragma once
// The panels for grown-ups that the menu and the hub share: the gate before anything that leaves
// the game, the privacy page, and a plain thank-you for rating and more games when the game has
// no address to open for them.
#include "platform/core/object.h"

namespace nestling {

class GrownUpsGate;

// The gate, hidden until asked (see GrownUpsGate), on `canvas`.
GrownUpsGate& add_grown_ups_gate(Object& canvas);

// "Thank you!" with a heart and a close button; hidden until shown. Returns its root.
Object& add_thank_you(Object& canvas);

// What the game keeps, said plainly, for the privacy page.
extern const char* const kPrivacyStatement;

}  // namespace nestling
