#pragma once
// On the runner's Pause button: while the game stands still (time scale 0) its sign shows
// the way on (`paused`, a play sign) and `shade` dims the world; running, it shows `running`.
// What the pause means is seen, not only felt.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"

namespace nestling {

class Image;

class PausedLook : public Behaviour {
public:
    Ref<Image> face;  // the button's sign
    Ref<Object> shade;
    Sprite paused, running;

    void update() override;
};

}  // namespace nestling
