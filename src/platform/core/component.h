#pragma once
// Anything attached to an object: drawing data, colliders, sounds, behaviours.
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

namespace nestling {

class Object;
class Engine;
class Behaviour;
class ObjectMap;

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Engine& engine() const;

    // This component as a behaviour, or nullptr: cheaper than a dynamic_cast on hot paths.
    virtual Behaviour* as_behaviour() { return nullptr; }

    // A disabled component keeps its data but takes no part (not drawn, not hit, no updates).
    bool enabled() const { return enabled_; }
    virtual void set_enabled(bool on) { enabled_ = on; }
    // Enabled and on an object active in the hierarchy.
    bool active_and_enabled() const;

    // Deferred to the end of the tick; the caller goes on running.
    void destroy();
    bool destroy_pending() const { return destroy_pending_; }

    template <class T>
    Ref<T> ref() {
        return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

    // A copy of this component's data for a copied object (nullptr: this kind cannot be
    // copied, a content error). The copy is attached to the new object by the engine.
    virtual std::shared_ptr<Component> clone() const { return nullptr; }
    // After a subtree copy: move references that point into the original subtree to the copy.
    virtual void remap(const ObjectMap&) {}

protected:
    Component() = default;
    Component(const Component&) : std::enable_shared_from_this<Component>() {}
    // Engine hooks: the component joined or left a live object (colliders register here).
    virtual void on_attached() {}
    virtual void on_detached() {}

private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool destroy_pending_ = false;
};

// Copying a subtree: the map from each original object to its copy.
class ObjectMap {
public:
    void add(const Object* original, Object* copy) { pairs_.push_back({original, copy}); }
    // The copy of `original`, or `original` itself when it lies outside the copied subtree.
    Object* map(Object* original) const {
        for (auto& p : pairs_)
            if (p.first == original) return p.second;
        return original;
    }
    void remap(Ref<Object>& ref) const;

private:
    std::vector<std::pair<const Object*, Object*>> pairs_;
};

// Copyable components derive from this to get clone() for free.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace nestling
