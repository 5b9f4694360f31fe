#pragma once
// The services the engine reaches outside itself. The app sets the shipped ones; the test
// harness sets recording fakes. Each is an interface (or class) of its own module. Reaching a
// service that was never set is a wiring fault of the program, reported and fatal.
#include <cstdio>
#include <cstdlib>

namespace nestling {

class Store;
class Device;
class AdService;
class Assets;
class Audio;

struct Services {
    Store* store_ptr = nullptr;
    Device* device_ptr = nullptr;
    AdService* ads_ptr = nullptr;
    Assets* assets_ptr = nullptr;
    Audio* audio_ptr = nullptr;

    Store& store() const { return need(store_ptr, "store"); }
    Device& device() const { return need(device_ptr, "device"); }
    AdService& ads() const { return need(ads_ptr, "ads"); }
    Assets& assets() const { return need(assets_ptr, "assets"); }
    Audio& audio() const { return need(audio_ptr, "audio"); }

private:
    template <class T>
    static T& need(T* p, const char* what) {
        if (!p) {
            std::fprintf(stderr, "nestling: the %s service was never set\n", what);
            std::abort();
        }
        return *p;
    }
};

}  // namespace nestling
