#include "app/scenes.h"

#include "content/showcase/showcase.h"
#include "platform/core/scene_manager.h"

namespace nestling {

void register_scenes(SceneManager& scenes) {
    // WIRING (game scenes): the game's registration function adds the build list here, in
    // build-position order, before the development scenes.
    scenes.add_extra("Showcase", build_showcase);
}

}  // namespace nestling
