#pragma once
// The boot loading bar that leads to "MainMenu". It grows by a fixed step per tick, not per
// second: 250 ticks for `Loading`, 334 for `LoadingScene`. Two variants of one bar; a boot scene
// uses either.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Image;

class BootBar : public Behaviour {
public:
    Ref<Image> Bar;       // filled image
    Ref<Object> BarFill;  // not read

protected:
    // One tick of filling while `is_ok`; at full, stops, logs and loads the menu.
    void fill_step(bool& is_ok, float step);
};

class Loading : public BootBar {
public:
    bool isOK = true;
    void start() override;
    void update() override { fill_step(isOK, 0.004f); }
};

class LoadingScene : public BootBar {
public:
    bool isOK = false;
    void start() override;
    void update() override { fill_step(isOK, 0.003f); }

private:
    Routine hide_banner_forever();
};

}  // namespace nestling
