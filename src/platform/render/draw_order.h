#pragma once
// The order of drawing, bottom to top, shared by the renderer and the pointer router (a press
// goes to the topmost thing under it). Items sort by sorting order, then by z (farther, larger
// z first), then by hierarchy order. Interface graphics take the sorting order and z of their
// canvas, so a canvas is one layer among the sprites and keeps its own hierarchy order inside.
#include <vector>

namespace nestling {

class Engine;
class Object;
class Drawable;
class Canvas;

struct DrawItem {
    Drawable* drawable;
    Object* object;
    const Canvas* canvas;  // the canvas an interface graphic belongs to; nullptr for world items
    int sorting_order;
    float z;
    int sequence;  // depth-first hierarchy position
};

// Active, enabled drawables of the active scene and the persistent objects, bottom first.
// `out` is reused to avoid allocating each frame.
void build_draw_list(Engine& engine, std::vector<DrawItem>& out);

// Sorting key of an object for pointer hits: that of its first drawable, else of its nearest
// ancestor's, else order 0 at its own z.
struct DrawKey {
    int sorting_order;
    float z;
    int sequence;
    friend bool operator<(const DrawKey& a, const DrawKey& b) {
        if (a.sorting_order != b.sorting_order) return a.sorting_order < b.sorting_order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    }
};

}  // namespace nestling
