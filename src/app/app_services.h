#pragma once
// What the engine reaches outside itself, as the app wires it: the store in the data directory,
// the baked assets, sound (recorded when headless), the desktop device and the house ads.
#include <memory>

#include "app/options.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/store/store.h"
#include "shell/ads_manager.h"

namespace nestling {

class Engine;

// Made after the engine (they log through it) and destroyed after it (its teardown runs
// handlers that still call them): declare it before the engine.
struct AppServices {
    std::unique_ptr<Store> store;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<SdlDevice> device;
    std::unique_ptr<AdsManager> ads;
};

// Makes the services for `o` and sets them on the engine; the device's quit sets `quit`.
void wire_services(Engine& engine, AppServices& s, const Options& o, bool& quit);

}  // namespace nestling
