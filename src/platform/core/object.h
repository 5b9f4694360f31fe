#pragma once
// A scene object: name, tag, layer, active flag, transform, children by index and components.
// Objects are owned by their parent (or by their scene, or by the persistent set at the root);
// everyone else holds a Ref<Object>, which reads as empty once the object is gone.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace nestling {

class Scene;
class Behaviour;

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(Engine& engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31, for layer masks
    Transform transform{*this};

    Engine& engine() const { return *engine_; }
    // The scene this object belongs to; nullptr for a persistent object.
    Scene* scene() const { return scene_; }
    bool persistent() const { return scene_ == nullptr; }

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    // Showing and hiding run on_enable / on_disable of the behaviours below; deactivating ends
    // their timed sequences and delayed calls.
    void set_active(bool on);

    Object* parent() const { return parent_; }
    std::size_t child_count() const { return children_.size(); }
    // nullptr when out of range (a content error the caller reports).
    Object* child(std::size_t index) const;
    // First direct child with this exact name.
    Object* child_named(const std::string& child_name) const;
    // Index among the parent's children (or the roots of its scene).
    std::size_t sibling_index() const;
    // A new last child, in this object's scene (or persistent, like this object).
    Object& create_child(std::string child_name);
    // Moves the object under a new parent (nullptr: a root of its scene). With keep_world the
    // world position, rotation and scale stay as they were and the local values compensate.
    void set_parent(Object* new_parent, bool keep_world = true);

    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // First component of type T (or derived), not counting those awaiting destruction.
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (!c->destroy_pending())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_all() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroy_pending())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object's component, else the first found depth-first among its descendants.
    template <class T>
    T* get_in_children() const {
        if (T* t = get<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->get_in_children<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Whether some behaviour is attached (enabled or not, awaiting destruction or not).
    bool has_behaviours() const { return behaviours_ > 0; }
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }

    // Deferred to the end of the tick, with the whole subtree.
    void destroy();
    bool destroy_pending() const { return destroy_pending_; }

    Ref<Object> ref() { return Ref<Object>(shared_from_this()); }

private:
    friend class Engine;
    friend class Scene;
    void attach(std::shared_ptr<Component> c);

    Engine* engine_;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    int behaviours_ = 0;  // of components_
    bool active_ = true;
    bool destroy_pending_ = false;
};

}  // namespace nestling
