#pragma once
// The colouring pages ("Coloring"): a chooser of pages (`Selection`); a page is a picture cut in
// regions, coloured one after another: a colour button says its colour's name and wakes the
// page's first region, and a tap on the region that is awake fills it with the chosen colour
// and wakes the next. A page coloured in full is celebrated. Back leads to the colouring
// screens' chooser, whose scene holds this screen.
//
// Content builds every object (content/painting/coloring_content.h).
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

class Coloring : public MiniGameController<Coloring> {
public:
    Ref<Object> Selection;
    // The pages; each one's children are its regions, and each region's first child carries
    // the region's collider (and a ColoringRegion).
    std::vector<Ref<Object>> ColoringObjects;
    std::vector<Ref<AudioSource>> ColorSounds;  // the colours' spoken names, by number from 1
    int CurrentObject = 0;
    std::string ObjectName;
    int Counter = 0;   // pages coloured in full this visit
    Ref<Object> Hint;  // a hand over the region that is awake; hidden when none is

    // Page buttons, from 1.
    void SelectionBtn(int num);
    // Switches the page's regions off, then its first region on.
    void Enable_Button();
    void OpenSelection();
    // Colour buttons, from 1.
    void ColorVoiceSound(int num);
    void Play_BUttonCLick();
    void BackButton();
    // A region of the current page was filled: the next one wakes, or the page is done.
    void region_filled(Object& region);

protected:
    void begin() override;

private:
    Object* page() const;
    void switch_regions_off(Object& page);
    // Switches region `index` of the current page on and shows the hint over it.
    void wake(std::size_t index);
};

// On a region's first child: a tap fills the region (its parent's picture) with the colour
// chosen last (GameManager::ColorNumberNew, from 1) and tells the controller.
class ColoringRegion : public Behaviour {
public:
    std::vector<Color> colours;  // by colour number, from 1
    bool filled = false;

    bool wants_pointer() const override { return true; }
    void on_pointer_down(const PointerEvent&) override;
};

}  // namespace nestling
