#pragma once
// The feedback objects of a scene: four clicks, five task lines, five praise lines, the six
// celebrations over the middle of the screen, and the "DragSound" every drag scene plays.
#include "kit/feedback.h"

namespace nestling {

class Scene;

Feedback add_feedback_pool(Scene& scene);

}  // namespace nestling
