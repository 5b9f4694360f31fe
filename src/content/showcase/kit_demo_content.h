#pragma once
// The content of the kit demo, a development scene outside the build list ("KitDemo").
namespace nestling {

class Scene;

void kit_demo_content(Scene& scene);

}  // namespace nestling
