/*
 * Builds two hidden panels on a canvas the caller supplies, and holds the privacy wording. The
 * gate panel carries a hold button whose component drives a radial ring and knows which panel it
 * belongs to. The thank-you panel needs no controller, as its button hides it directly. Callers
 * keep what is returned in order to show the panels later.
 */
#include "content/shell/grown_ups.h"

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "shell/grown_ups_gate.h"

namespace nestling {

// The pieces join into one line, so each piece but the last must end in a space.
const char* const kPrivacyStatement =
    "For grown-ups: Nestling keeps only the coins your child has won and the games and things "
    "they have opened, on this device and nowhere else. It uses no network, shows no outside "
    "ads, and tracks nothing about your child.";

namespace {

constexpr float kHoldButton = 170.0f;
// Wider than the button by 60, so a band of 30 shows all round it.
constexpr float kRing = 230.0f;

// The listener holds a Ref instead of a C++ reference, so a tap after the panel is gone finds null
// and does nothing.
void close_on_click(Object& button, Object& panel) {
    Ref<Object> hide = panel.ref();
    button.get<Button>()->add_listener([hide] {
        if (Object* p = hide.get()) p->set_active(false);
    });
}

}  // namespace

GrownUpsGate& add_grown_ups_gate(Object& canvas) {
    Assets& art = canvas.engine().services().assets();
    ui::Popup gate = ui::popup(canvas, "GrownUpsGate", {760, 540}, palette::kCream);
    ui::text(gate.card, "GateTitle", "For grown-ups", {0, 200}, {660, 70}, 54, palette::kPlum);
    ui::text(gate.card, "GateText", "Hold the button for 3 seconds", {0, 130}, {660, 60}, 38,
             palette::kInk);
    // The ring fills around the button while it is held.
    ui::decor(gate.card, "GateRingTrack", {0, -70}, {kRing, kRing}, {0.88f, 0.84f, 0.9f, 1.0f},
              art.picture("ui/ring"));
    Object& ring = ui::decor(gate.card, "GateRing", {0, -70}, {kRing, kRing}, palette::kGrass,
                             art.picture("ui/ring"));
    Image& fill = *ring.get<Image>();
    fill.fill_method = FillMethod::Radial360;
    // Starts empty over the pale track, which has the same picture, place and size.
    fill.set_fill_amount(0.0f);
    Object& hold = ui::image(gate.card, "GateHold", {0, -70}, {kHoldButton, kHoldButton},
                             palette::kPlum, art.picture("ui/disc"));
    Object& hand = ui::decor(hold, "Picture", {0, 6}, {96, 96}, {}, art.picture("ui/hold_glyph"));
    hand.get<Image>()->preserve_aspect = true;
    // The component sits on the hold button, not on the panel, so it is given the panel's root and
    // the ring to work on.
    auto& behaviour = hold.add<GrownUpsGate>();
    behaviour.Panel = gate.root.ref();
    behaviour.Ring = fill.ref<Image>();
    Object& close = ui::action_button(gate.card, "GateClose", ui::Action::Close, {300, 190}, 110);
    ui::on_click(close, behaviour, &GrownUpsGate::Close);
    return behaviour;
}

Object& add_thank_you(Object& canvas) {
    Assets& art = canvas.engine().services().assets();
    ui::Popup thanks = ui::popup(canvas, "ThankYou", {620, 440}, palette::kCream);
    ui::decor(thanks.card, "ThankYouHeart", {0, 90}, {150, 150}, {}, art.picture("emoji/heart"));
    ui::text(thanks.card, "ThankYouText", "Thank you!", {0, -40}, {560, 80}, 64, palette::kPlum);
    Object& ok =
        ui::action_button(thanks.card, "ThankYouClose", ui::Action::Confirm, {0, -150}, 120);
    close_on_click(ok, thanks.root);
    return thanks.root;
}

}  // namespace nestling
