#pragma once
// The feedback objects of a scene: four clicks, five task lines, five praise lines, the six
// celebrations over the middle of the screen (the first `celebrations` of them, for a scene that
// picks from fewer), and the "DragSound" every drag scene plays.
#include "content/common/celebration_effect.h"
#include "kit/feedback.h"

namespace nestling {

class Scene;

Feedback add_feedback_pool(Scene& scene, int celebrations = kCelebrationCount);

}  // namespace nestling
