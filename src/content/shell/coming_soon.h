#pragma once
#include <string>

#include "platform/core/scene_manager.h"

namespace nestling {

// A plainly labelled screen for a scene that is not built yet, with a Home button to the hub.
SceneContent coming_soon(std::string scene_name);

}  // namespace nestling
