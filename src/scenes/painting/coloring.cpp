/*
 * Runs a page as a strict sequence in which one region at a time takes taps. A page button shows
 * its page with every region off; Enable_Button wakes the first, and each filled region reports
 * back so that the next can wake. The chosen colour is a number kept in GameManager: the
 * controller writes it and the regions read it.
 */
#include "scenes/painting/coloring.h"

#include "kit/refs.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/services.h"
#include "platform/physics/collider.h"
#include "state/game_manager.h"

namespace nestling {

void Coloring::begin() {
    if (AudioSource* music = scene_sound(engine(), "ColoringBgSound")) music->play();
    Counter = 0;
    CurrentObject = 0;
    ObjectName.clear();
    // Zero means no colour chosen: regions ignore taps until ColorVoiceSound sets a number.
    GameManager::Instance(engine()).ColorNumberNew = 0;
    invoke_after(1.5f, [this] { engine().services().ads().ShowBanner(); });
}

Object* Coloring::page() const { return at_index(ColoringObjects, CurrentObject); }

void Coloring::switch_regions_off(Object& p) {
    for (const auto& region : p.children()) switch_collider(child(region.get(), 0), false);
    show(Hint, false);
}

void Coloring::wake(std::size_t index) {
    Object* p = page();
    // An index past the last region wakes nothing, so a page without regions simply stays off.
    if (!p || index >= p->children().size()) return;
    Object* tap = child(p->children()[index].get(), 0);
    switch_collider(tap, true);
    if (Object* hint = Hint.get(); hint && tap) {
        hint->set_active(true);
        hint->transform.set_position(tap->transform.position());
    }
}

void Coloring::SelectionBtn(int num) {
    show(Selection, false);
    if (AudioSource* s = scene_sound(engine(), "CollectSound4")) s->play();
    // Buttons count from 1 and the list from 0: button 3 shows ColoringObjects[2].
    CurrentObject = num - 1;
    for (const Ref<Object>& p : ColoringObjects) show(p, false);
    Object* p = page();
    if (!p) return;
    p->set_active(true);
    ObjectName = p->name;
    engine().log().info(" Selected Name = " + ObjectName);
    switch_regions_off(*p);
}

// Starts again at region 0 whatever is already filled, since the filled flags are not consulted.
void Coloring::Enable_Button() {
    Object* p = page();
    if (!p) return;
    switch_regions_off(*p);
    wake(0);
}

void Coloring::OpenSelection() {
    for (const Ref<Object>& p : ColoringObjects) show(p, false);
    show(Selection, true);
    if (AudioSource* s = scene_sound(engine(), "CollectSound1")) s->play();
}

void Coloring::ColorVoiceSound(int num) {
    GameManager::Instance(engine()).ColorNumberNew = num;
    engine().log().info(" Color Number New === " + std::to_string(num));
    if (AudioSource* s = at_number(ColorSounds, num)) s->play();
}

void Coloring::Play_BUttonCLick() {
    if (AudioSource* s = scene_sound(engine(), "Click1")) s->play();
}

void Coloring::BackButton() { engine().scenes().load("MiniGameSelection"); }

void Coloring::region_filled(Object& region) {
    Object* p = page();
    // Only a direct child of the current page counts; a report from another page changes nothing.
    if (!p || region.parent() != p) return;
    const auto& regions = p->children();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regions[i].get() != &region) continue;
        switch_collider(child(&region, 0), false);
        show(Hint, false);
        // With three regions, filling index 1 wakes index 2, and filling index 2 completes the
        // page.
        if (i + 1 < regions.size()) {
            wake(i + 1);
        } else {
            ++Counter;
            step_effects();
            engine().step_finished("page coloured");
        }
        return;
    }
}

void ColoringRegion::on_pointer_down(const PointerEvent&) {
    const int number = GameManager::Instance(engine()).ColorNumberNew;
    // With 8 colours, numbers 1 to 8 pick colours[0] to colours[7]; anything else leaves the
    // region unfilled.
    if (number < 1 || number > static_cast<int>(colours.size())) return;
    Object* region = object().parent();
    if (!region) return;
    tint(region, colours[static_cast<std::size_t>(number - 1)]);
    filled = true;
    if (Coloring* c = Coloring::instance.get()) c->region_filled(*region);
}

}  // namespace nestling
