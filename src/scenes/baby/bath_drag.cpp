#include "scenes/baby/bath_drag.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace nestling {
namespace {

// The hint child of each bath tool, by the tool's name; -1 for none.
int hint_child_of(const std::string& name) {
    if (name == "scanner" || name == "towel") return 0;
    if (name == "Soap") return 2;
    return -1;
}

}  // namespace

void BathDrag::pressed() { show_extras(false); }

// The pointer cursor is made visible again here on desktops that hide it while dragging; this
// game never hides it, so there is nothing to undo.
void BathDrag::released() { show_extras(true); }

void BathDrag::show_extras(bool shown) {
    Object& o = object();
    if (o.name == "Glass") {
        if (Object* pointer = GlassToDrink.get()) pointer->set_active(shown);
        return;
    }
    const int hint = hint_child_of(o.name);
    if (hint < 0) return;
    if (Object* child = o.child(static_cast<std::size_t>(hint)))
        child->set_active(shown);
    else
        engine().log().content_error("\"" + o.name + "\" has no hint child " +
                                     std::to_string(hint));
}

}  // namespace nestling
