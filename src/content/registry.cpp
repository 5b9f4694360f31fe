/*
 * Pairs scene names with the functions that build their content and hands both to the scene
 * manager. Registration walks kBuildList in order and looks each name up in one chain of
 * comparisons; a name the chain does not know gets a coming-soon screen, so it still registers.
 */
#include "content/registry.h"

#include <string>

#include "content/baby/bath_content.h"
#include "content/birth/delivery_content.h"
#include "content/birth/hospital_content.h"
#include "content/showcase/kit_demo_content.h"
#include "content/runner/runner_content.h"
#include "content/shell/boot_content.h"
#include "content/shell/coming_soon.h"
#include "content/shell/main_menu_content.h"
#include "content/shell/selection_content.h"
#include "content/shell/splash_content.h"
#include "platform/core/scene_manager.h"
#include "state/build_list.h"

namespace nestling {
namespace {

// Names must match whole and in case: "bathscene" falls through to the last line, which takes its
// own copy of the name.
SceneContent content_for(std::string_view name) {
    if (name == "Splash") return splash_content;
    if (name == "Boot") return boot_content;
    if (name == "Loading") return loading_content;
    if (name == "MainMenu") return main_menu_content;
    if (name == "SelectionScene") return selection_content;
    if (name == "HospitalScene") return hospital_content;
    if (name == "DeliveryScene") return delivery_content;
    if (name == "BathScene") return bath_content;
    if (name == "BabyCrawlingMiniGame") return runner_content;
    if (name == "BabyCrawlingMiniGame") return runner_content;
    return coming_soon(std::string(name));
}

}  // namespace

void register_game_scenes(SceneManager& scenes) {
    // The list's order sets the build positions.
    for (std::string_view name : kBuildList) scenes.add_to_build(std::string(name), content_for(name));
    // Development scenes, reached by name (--scene).
    scenes.add_extra("KitDemo", kit_demo_content);
}

}  // namespace nestling
