#pragma once
namespace nestling {

class Scene;

// The screen of a scene that is not built yet: a chick still hatching, "Coming soon" and one
// round Home button to the hub. It never shows the scene's name: a child cannot read it, and
// it is a name for the code.
void coming_soon_content(Scene& s);

}  // namespace nestling
