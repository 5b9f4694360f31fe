#pragma once
// An engine with one persistent object to animate, stepped in ticks of 1/60 s.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace nestling {

class TweenTest : public ::testing::Test {
protected:
    void ticks(int n) {
        for (int i = 0; i < n; ++i) e.tick();
    }
    float x() const { return obj.transform.local_position().x; }

    Engine e;
    Object& obj = e.create_persistent("obj");
    Tweens& tweens = e.tweens();
};

}  // namespace nestling
