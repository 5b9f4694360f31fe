#pragma once
// A development scene ("Showcase", outside the build list) with one of every kind of thing the
// renderer draws, laid out so that the whole backend can be judged from one screenshot.
namespace nestling {

class Scene;

void build_showcase(Scene& scene);

}  // namespace nestling
