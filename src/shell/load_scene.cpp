/*
 * Loads by build position, so the order of the scene list decides the target.
 */
#include "shell/load_scene.h"

#include "platform/core/engine.h"

namespace nestling {

void LoadScene::LoadMe() { engine().scenes().load(1); }

}  // namespace nestling
