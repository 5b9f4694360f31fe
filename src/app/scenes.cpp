/*
 * Registers the scenes of the table first, then adds the showcase as an extra.
 */
#include "app/scenes.h"

#include "content/registry.h"
#include "content/showcase/showcase.h"
#include "platform/core/scene_manager.h"

namespace nestling {

void register_scenes(SceneManager& scenes) {
    register_game_scenes(scenes);
    scenes.add_extra("Showcase", build_showcase);
}

}  // namespace nestling
