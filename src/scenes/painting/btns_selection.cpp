/*
 * Handles the buttons of the pattern and sticker screen, each starting with its sounds. Tool and
 * pattern buttons both close every panel, but a tool then opens its own while a pattern leaves
 * them all closed. A sticker button makes a new object, sends it to a random spot on the page and
 * gives it its drag component.
 */
#include "scenes/painting/btns_selection.h"

#include <string>

#include "kit/refs.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/tween/tweens.h"
#include "scenes/baby/diaper_sticker_drag.h"
#include "scenes/painting/drawer_slide.h"
#include "scenes/painting/sticker_spawn.h"

namespace nestling {
namespace {

// Clears a list of highlights (white at alpha 0) and lights one (alpha 1).
void light_only(const std::vector<Ref<Object>>& shines, Object* lit) {
    for (const Ref<Object>& s : shines) tint(s.get(), {1, 1, 1, 0});
    if (lit) set_alpha(lit, 1);
}

}  // namespace

void BtnsSelection::begin() {
    if (Object* badge = engine().try_find("Achievements Button"))
        badge->transform.set_local_position(kBadgeAt);
    Counter = 0;
}

void BtnsSelection::ToolsSelection(int i) {
    SoundsPlay();
    for (const Ref<Object>& p : Panel) show(p, false);
    light_only(Shinetool, at_number(Shinetool, i));
    if (Object* p = at_number(Panel, i)) p->set_active(true);
    // Tools 2 and 3 also move a drawer: C1 goes to y 81.5, then to -81.4, at 0.8 seconds each way,
    // so 1.6 seconds in all.
    if (i == 2) slide_drawer(engine(), C1, kC1Up, kSlideSeconds, kC1Down, kSlideSeconds);
    if (i == 3) slide_drawer(engine(), C2, kC2Up, kSlideSeconds, kC2Down, kSlideSeconds);
    engine().step_finished("tools " + std::to_string(i));
}

void BtnsSelection::SelectPattern(int i) {
    SoundsPlay();
    for (const Ref<Object>& p : Panel) show(p, false);
    light_only(Shine, at_index(Shine, i));
}

void BtnsSelection::StickersPlace(int i) {
    ParticlesPlay();
    AppreciationPlay();
    TaskPlay();
    light_only(Shine2, at_number(Shine2, i));
    // Raised before the name is built, so the first sticker is Sticker1, and picking the same
    // picture twice still gives two names.
    ++Counter;
    Object* sticker =
        spawn_sticker(engine(), Sticker.get(), StickerArea.get(), kStickerMadeAt,
                      "Sticker" + std::to_string(Counter), "sticker/sticker" + std::to_string(i));
    if (!sticker) return;
    Temp = sticker->ref();
    Random& random = engine().random();
    const Vec3 to{random.range(kStickerMinX, kStickerMaxX),
                  random.range(kStickerMinY, kStickerMaxY), 0};
    // The drag component comes from this callback, not from the spawn above.
    fly_and_arm(*this, *sticker, to, kStickerFlight, kStickerArm,
                [](Object& s) { s.add<StickersDragDiaper>(); });
    engine().step_finished("sticker");
}

void BtnsSelection::ShareScreenGame() {
    SoundsPlay();
    engine().services().device().share_screenshot();
}

}  // namespace nestling
