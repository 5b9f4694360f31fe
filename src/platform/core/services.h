#pragma once
// The services the engine reaches outside itself. The app sets the shipped ones; the test
// harness sets recording fakes. Each is an interface of its own module.
namespace nestling {

class Store;
class Device;
class AdService;
class Assets;
class Audio;

struct Services {
    Store* store = nullptr;
    Device* device = nullptr;
    AdService* ads = nullptr;
    Assets* assets = nullptr;
    Audio* audio = nullptr;
};

}  // namespace nestling
