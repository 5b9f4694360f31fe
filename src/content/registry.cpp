#include "content/registry.h"

#include <string>

#include "content/shell/coming_soon.h"
#include "platform/core/scene_manager.h"
#include "shell/build_list.h"

namespace nestling {

void register_game_scenes(SceneManager& scenes) {
    for (std::string_view name : kBuildList) scenes.add_to_build(std::string(name), coming_soon(std::string(name)));
}

}  // namespace nestling
