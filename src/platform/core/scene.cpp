#include "platform/core/scene.h"

#include "platform/core/engine.h"

namespace nestling {

Scene::~Scene() {
    // A scene built in the background and never activated still has its objects.
    auto roots = roots_;
    for (auto& r : roots) engine_.tear_down(*r);
}

Object& Scene::create(std::string name, Object* parent) {
    auto o = std::make_shared<Object>(engine_, std::move(name));
    o->scene_ = parent ? parent->scene_ : this;
    Object& ref = *o;
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(std::move(o));
    } else {
        roots_.push_back(std::move(o));
    }
    if (live_ && ref.active_in_hierarchy()) engine_.wake_subtree(ref);
    return ref;
}

}  // namespace nestling
