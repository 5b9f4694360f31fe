#pragma once
// The colouring screens' chooser ("MiniGameSelection"): two cards, the drawings to paint and
// the colouring pages, and the colouring pages' screen itself (Coloring), hidden until chosen.
namespace nestling {

class Scene;

void colouring_chooser_content(Scene& s);

}  // namespace nestling
