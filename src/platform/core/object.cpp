/*
 * Maintains the object tree: parent links, child lists, active flags and attached components. The
 * list holding an object is found by one rule: its parent's children, else its scene's roots, else
 * the engine's persistent objects. A change of flag or parent becomes a wake or sleep of the
 * subtree only when it alters the effective state of a live object.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace nestling {

void ObjectMap::remap(Ref<Object>& ref) const {
    Object* o = ref.get();
    if (!o) return;
    Object* m = map(o);
    if (m != o) ref = m->ref();
}

Object::Object(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {}
Object::~Object() = default;

bool Object::active_in_hierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::set_active(bool on) {
    if (active_ == on) return;
    const bool parent_active = !parent_ || parent_->active_in_hierarchy();
    active_ = on;
    // Under an inactive parent the flag is only stored: the effective state stays off, so there is
    // nothing to wake or put to sleep.
    if (!parent_active || !engine_->is_live(*this)) return;
    if (on)
        engine_->wake_subtree(*this);
    else
        engine_->sleep_subtree(*this);
}

Object* Object::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Object* Object::child_named(const std::string& child_name) const {
    for (auto& c : children_)
        if (c->name == child_name) return c.get();
    return nullptr;
}

std::size_t Object::sibling_index() const {
    const std::vector<std::shared_ptr<Object>>* list = nullptr;
    if (parent_)
        list = &parent_->children_;
    else if (scene_)
        list = &scene_->roots_;
    else
        list = &engine_->persistent_;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return i;
    // An object missing from its list reads as 0 too, the same as a first one.
    return 0;
}

Object& Object::create_child(std::string child_name) {
    if (scene_) return scene_->create(std::move(child_name), this);
    Object& o = engine_->create_persistent(std::move(child_name));
    // It starts as a persistent root; keep_world is false so that its fresh local values are left
    // as they are.
    o.set_parent(this, false);
    return o;
}

void Object::set_parent(Object* new_parent, bool keep_world) {
    if (new_parent == parent_) return;
    for (Object* p = new_parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values and the effective state derive from the parent chain, so they must be read
    // before the links change.
    const Vec3 world_pos = transform.position();
    const float world_rot = transform.rotation();
    const Vec3 world_scale = transform.lossy_scale();
    const bool was_active = active_in_hierarchy();

    // The old list may hold the last owning pointer; this one keeps the object alive between the
    // erase and the push.
    std::shared_ptr<Object> self = shared_from_this();
    auto& old_list =
        parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : engine_->persistent_);
    std::erase(old_list, self);
    parent_ = new_parent;
    transform.moved();
    if (new_parent) {
        scene_ = new_parent->scene_;
        new_parent->children_.push_back(self);
    } else {
        (scene_ ? scene_->roots_ : engine_->persistent_).push_back(self);
    }

    if (keep_world) {
        transform.set_position(world_pos);
        transform.set_rotation(world_rot);
        const Vec3 ps = new_parent ? new_parent->transform.lossy_scale() : Vec3{1, 1, 1};
        // World scale 2 under a parent of scale 0.5 becomes local 4. Where the parent's scale is
        // 0, the world value itself is stored.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform.set_local_scale(
            {div(world_scale.x, ps.x), div(world_scale.y, ps.y), div(world_scale.z, ps.z)});
    }
    const bool now_active = active_in_hierarchy();
    if (was_active != now_active && engine_->is_live(*this)) {
        if (now_active)
            engine_->wake_subtree(*this);
        else
            engine_->sleep_subtree(*this);
    }
}

void Object::attach(std::shared_ptr<Component> c) {
    c->object_ = this;
    if (c->as_behaviour()) ++behaviours_;
    // Copied rather than moved, because c is still used on the next line.
    components_.push_back(c);
    engine_->attached(*c);
}

void Object::destroy() {
    if (destroy_pending_) return;
    destroy_pending_ = true;
    engine_->queue_destroy(*this);
}

}  // namespace nestling
