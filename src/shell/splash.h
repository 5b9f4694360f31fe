#pragma once
// The splash: the maker's logo word fades in letter by letter while the wren mascot slides in.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Object;

// Hides the persistent achievements button while the splash shows.
class Splash : public Behaviour {
public:
    void start() override;
};

class SplashLumenWren : public Behaviour {
public:
    std::vector<Ref<Object>> Lumen;  // the letters, each with an image
    std::vector<Ref<Object>> Wren;   // the mascot pictures, each with a rectangle
    Ref<Object> WrenParent;

    void start() override;

private:
    Routine intro();
    void shake_forever(Object& o);
};

}  // namespace nestling
