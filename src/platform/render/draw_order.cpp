/*
 * Flattens the object tree into one list of drawables and sorts it bottom first. A depth-first
 * walk hands the nearest enabled canvas down the tree, gives each item the order and z it sorts
 * by, and numbers the items as it meets them.
 */
#include "platform/render/draw_order.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/drawable.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

struct Walker {
    std::vector<DrawItem>& out;
    int sequence = 0;

    void walk(Object& o, const Canvas* canvas, float canvas_z) {
        // An inactive object ends the walk here, so its whole subtree is left out.
        if (!o.active_self()) return;
        // An enabled nested canvas takes over for its subtree; a disabled one is passed over, and
        // graphics below it join the canvas further up.
        if (auto* c = o.get<Canvas>(); c && c->enabled()) {
            canvas = c;
            canvas_z = o.transform.position().z;
        }
        for (auto& comp : o.components()) {
            auto* d = dynamic_cast<Drawable*>(comp.get());
            if (!d || !comp->enabled() || comp->destroy_pending()) continue;
            if (d->canvas_graphic()) {
                if (!canvas) continue;  // an interface graphic outside any canvas is not drawn
                out.push_back({d, &o, canvas, canvas->sorting_order, canvas_z, sequence++});
            } else {
                out.push_back(
                    {d, &o, nullptr, d->sorting_order, o.transform.position().z, sequence++});
            }
        }
        for (auto& ch : o.children()) walk(*ch, canvas, canvas_z);
    }
};

}  // namespace

void build_draw_list(Engine& engine, std::vector<DrawItem>& out) {
    out.clear();
    Walker w{out};
    if (Scene* s = engine.scenes().active())
        for (auto& r : s->roots()) w.walk(*r, nullptr, 0.0f);
    // The same Walker goes on counting, so at equal order and z persistent objects draw above the
    // scene's.
    for (auto& r : engine.persistent_roots()) w.walk(*r, nullptr, 0.0f);
    std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        return DrawKey{a.sorting_order, a.z, a.sequence} <
               DrawKey{b.sorting_order, b.z, b.sequence};
    });
}

}  // namespace nestling
