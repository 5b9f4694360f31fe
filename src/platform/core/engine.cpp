/*
 * Runs the tick and carries objects and behaviours through their lives, from attaching and waking
 * to start, update and tear-down. Handlers may add, wake or destroy things at almost any point, so
 * the passes here walk copies, fixed counts or swapped-out lists, and flags are set before the
 * handler they guard is called. Destroys wait in weak queues until apply_destroys(). Copies made
 * by instantiate() are fully built and linked before the first of their handlers runs.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/tween/tweens.h"

namespace nestling {

// The subsystems receive the engine while scenes_ and the members declared after it are not yet
// constructed, so their constructors must not reach for those.
Engine::Engine(std::uint64_t seed)
    : random_(seed),
      services_(std::make_unique<Services>()),
      tweens_(std::make_unique<Tweens>(*this)),
      physics_(std::make_unique<Physics>(*this)),
      input_(std::make_unique<Input>(*this)) {}

Engine::~Engine() {
    // Tear down while the subsystems still exist: behaviours' on_destroy may reach them.
    if (Scene* s = scenes_.active()) unload(*s);
    // A scene still held by a background load too (the loading screen's next one): its
    // components leave the engine's lists now, not after those lists are gone.
    if (Scene* s = scenes_.held()) unload(*s);
    // Walks a copy, which keeps each root alive and the loop valid if an on_destroy handler
    // changes persistent_.
    for (auto& o : std::vector<std::shared_ptr<Object>>(persistent_)) tear_down(*o);
    persistent_.clear();
}

void Engine::tick(double real_seconds) {
    time_.begin_tick(real_seconds);
    run_starts();
    input_->dispatch();
    physics_->step();
    run_updates();
    scheduler_.run_due();
    tweens_->advance();
    apply_destroys();
    scenes_.apply_pending();
    // A second pass, so that destroys queued while the scene change was applied do not wait for
    // the next tick.
    apply_destroys();
}

bool Engine::is_live(const Object& o) const {
    return o.persistent() || (o.scene() && o.scene()->live());
}

// In order of attaching, as a pass over every behaviour would start them: one woken by an
// earlier start() in this pass starts in it when it was attached after the one that woke it,
// else on the next tick; one attached during the pass starts on the next tick.
void Engine::run_starts() {
    if (unstarted_.empty()) return;
    // Orders from here on belong to behaviours attached during this pass. With limit 10 and orders
    // 3 and 7 due, a start() of 3 that wakes 5 gets it started before 7; waking 2, or attaching a
    // new one (order 10), leaves that one for the next tick.
    const std::uint64_t limit = next_order_;
    auto by_order = [](const Unstarted& p, const Unstarted& q) { return p.order < q.order; };
    starting_.swap(unstarted_);
    std::sort(starting_.begin(), starting_.end(), by_order);
    std::uint64_t at = 0;
    // By index, with the entry moved out first, because the insertion below can reallocate
    // starting_.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Unstarted due = std::move(starting_[i]);
        auto b = due.b.lock();
        if (!b) continue;
        if (due.order >= limit || due.order < at) {
            unstarted_.push_back(std::move(due));
            continue;
        }
        at = due.order;
        // Cleared before the checks: a behaviour that cannot start now drops out of the list, and
        // only with the flag down can a later wake_behaviour() queue it again.
        b->awaiting_start_ = false;
        if (b->started_ || !b->awoken_ || b->destroy_pending()) continue;
        if (!b->active_and_enabled() || !is_live(b->object())) continue;
        b->started_ = true;
        b->start();
        // Woken by that start(): still due in this pass if attached after it (and before it).
        for (std::size_t j = 0; j < unstarted_.size();) {
            if (unstarted_[j].order > at && unstarted_[j].order < limit) {
                // Searching only beyond i keeps the part still to be visited sorted and never
                // disturbs entries already handled.
                const auto where =
                    std::upper_bound(starting_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                     starting_.end(), unstarted_[j], by_order);
                starting_.insert(where, std::move(unstarted_[j]));
                unstarted_.erase(unstarted_.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
    starting_.clear();
}

// Behaviours gone, and those whose update turned out to be the base's, leave the list in the
// same pass; those attached during it follow in order.
void Engine::run_updates() {
    // Fixed before the loop: behaviours attached by an update() land at n or later and get their
    // first look on the next tick.
    const std::size_t n = behaviours_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = behaviours_[i].lock();
        if (!b) continue;
        if (b->started_ && b->active_and_enabled() && is_live(b->object())) {
            b->update();
            // The base update() has just cleared updates_, so the entry is not kept. A behaviour
            // that is merely disabled or not started stays in the list.
            if (!b->updates_) continue;
        }
        // Closes gaps while keeping the order: if the first of three entries drops out, the others
        // move to 0 and 1, kept ends at 2 and the erase removes index 2 alone.
        if (kept != i) behaviours_[kept] = std::move(behaviours_[i]);
        ++kept;
    }
    behaviours_.erase(behaviours_.begin() + static_cast<std::ptrdiff_t>(kept),
                      behaviours_.begin() + static_cast<std::ptrdiff_t>(n));
}

// ---- lifecycle ----------------------------------------------------------------------------

void Engine::wake_behaviour(Behaviour& b) {
    // Done even for a disabled behaviour, which still gets awake() but is dropped by run_starts();
    // enabling it later comes back here and queues it anew.
    if (!b.started_ && !b.awaiting_start_) {
        b.awaiting_start_ = true;
        unstarted_.push_back({b.order_, std::static_pointer_cast<Behaviour>(b.shared_from_this())});
    }
    if (!b.awoken_) {
        b.awoken_ = true;
        b.awake();
    }
    // Checked after awake(), which may have disabled or destroyed the behaviour; on_enable is then
    // skipped. Raising live_enabled_ first keeps a nested wake from calling it twice.
    if (b.enabled() && !b.live_enabled_ && !b.destroy_pending()) {
        b.live_enabled_ = true;
        b.on_enable();
    }
}

// Must come before wake_behaviour(), which copies order_ into the start list.
void Engine::register_behaviour(Behaviour& b) {
    b.order_ = next_order_++;
    behaviours_.push_back(std::static_pointer_cast<Behaviour>(b.shared_from_this()));
}

// Does nothing without an earlier on_enable, so the two handlers stay paired.
void Engine::sleep_behaviour(Behaviour& b) {
    if (b.live_enabled_) {
        b.live_enabled_ = false;
        b.on_disable();
    }
}

void Engine::wake_subtree(Object& o) {
    if (!o.active_) return;
    // Copies: handlers may add components or children while we walk.
    auto comps = o.components_;
    for (auto& c : comps)
        if (auto* b = c->as_behaviour()) wake_behaviour(*b);
    auto kids = o.children_;
    // A child that a handler has moved to another parent is no longer this walk's concern.
    for (auto& k : kids)
        if (k->parent_ == &o) wake_subtree(*k);
}

// Unlike wake_subtree(), does not test the active flag of `o` itself, so it also works once that
// flag has been cleared. Inactive children are skipped.
void Engine::sleep_subtree(Object& o) {
    auto comps = o.components_;
    for (auto& c : comps) {
        if (auto* b = c->as_behaviour()) {
            sleep_behaviour(*b);
            // Disabling a behaviour through set_enabled() does not do this; its object going
            // inactive does.
            scheduler_.forget(*b);
        }
    }
    auto kids = o.children_;
    for (auto& k : kids)
        if (k->active_ && k->parent_ == &o) sleep_subtree(*k);
}

// Registration and on_attached() happen in a scene that is not live too; go_live() does the waking
// there.
void Engine::attached(Component& c) {
    if (auto* b = c.as_behaviour()) register_behaviour(*b);
    c.on_attached();
    Object& o = c.object();
    if (!is_live(o) || !o.active_in_hierarchy()) return;
    if (auto* b = c.as_behaviour()) wake_behaviour(*b);
}

void Engine::go_live(Scene& scene) {
    // Set before waking, because attached() and set_enabled(), when called from the handlers, act
    // only on live objects.
    scene.live_ = true;
    auto roots = scene.roots_;
    for (auto& r : roots) wake_subtree(*r);
}

void Engine::unload(Scene& scene) {
    auto roots = scene.roots_;
    for (auto& r : roots) tear_down(*r);
    scene.roots_.clear();
    // Cleared last: tear_down() sends on_disable only while the scene still counts as live.
    scene.live_ = false;
}

// ---- destruction --------------------------------------------------------------------------

void Engine::queue_destroy(Object& o) { doomed_objects_.push_back(o.weak_from_this()); }
void Engine::queue_destroy(Component& c) { doomed_components_.push_back(c.weak_from_this()); }

// on_disable comes before on_destroy, and a behaviour that never had awake() gets neither.
void Engine::tear_down(Component& c) {
    if (auto* b = c.as_behaviour()) {
        if (is_live(c.object())) sleep_behaviour(*b);
        scheduler_.forget(*b);
        if (b->awoken_) b->on_destroy();
    }
    c.on_detached();
}

void Engine::tear_down(Object& o) {
    // Holds the object through the clearing below, where a list that owned it may let go.
    std::shared_ptr<Object> keep = o.shared_from_this();
    auto comps = o.components_;
    for (auto& c : comps) tear_down(*c);
    auto kids = o.children_;
    for (auto& k : kids) tear_down(*k);
    tweens_->kill(o);
    input_->forget(o);
    o.components_.clear();
    o.behaviours_ = 0;
    o.children_.clear();
    o.parent_ = nullptr;
    o.transform.moved();
}

void Engine::apply_destroys() {
    // Handlers of on_destroy may destroy more; keep going until nothing is left.
    while (!doomed_objects_.empty() || !doomed_components_.empty()) {
        // Taken out of the member, so that handlers can queue more without disturbing this loop;
        // the outer loop picks those up.
        auto comps = std::move(doomed_components_);
        doomed_components_.clear();
        for (auto& w : comps) {
            auto c = w.lock();
            if (!c || !c->object_) continue;
            Object& o = *c->object_;
            tear_down(*c);
            // The count follows an actual removal, so a component no longer in the list does not
            // lower it.
            if (std::erase(o.components_, c) > 0 && c->as_behaviour()) --o.behaviours_;
        }
        auto objs = std::move(doomed_objects_);
        doomed_objects_.clear();
        for (auto& w : objs) {
            auto o = w.lock();
            if (!o) continue;
            // Chosen before tear_down(), which clears parent_; afterwards a child would be looked
            // for among the roots.
            auto& list =
                o->parent_ ? o->parent_->children_ : (o->scene_ ? o->scene_->roots_ : persistent_);
            tear_down(*o);
            std::erase(list, o);
        }
    }
}

// ---- lookup -------------------------------------------------------------------------------

void Engine::visit_active(const std::function<void(Object&)>& fn) {
    auto walk = [&](auto& self, Object& o) -> void {
        if (!o.active_) return;
        fn(o);
        for (auto& c : o.children_) self(self, *c);
    };
    if (Scene* s = scenes_.active())
        for (auto& r : s->roots_) walk(walk, *r);
    for (auto& r : persistent_) walk(walk, *r);
}

Object* Engine::find_if(const std::function<bool(const Object&)>& pred) {
    Object* hit = nullptr;
    // True means found and ends the walk at every level; an object is tested before its children.
    auto walk = [&](auto& self, Object& o) -> bool {
        if (!o.active_) return false;
        if (pred(o)) {
            hit = &o;
            return true;
        }
        for (auto& c : o.children_)
            if (self(self, *c)) return true;
        return false;
    };
    if (Scene* s = scenes_.active())
        for (auto& r : s->roots_)
            if (walk(walk, *r)) return hit;
    for (auto& r : persistent_)
        if (walk(walk, *r)) return hit;
    return nullptr;
}

Object* Engine::try_find(const std::string& name) {
    return find_if([&](const Object& o) { return o.name == name; });
}

Object* Engine::find(const std::string& name) {
    Object* o = try_find(name);
    if (!o) log_.content_error("no active object named \"" + name + "\"");
    return o;
}

Object* Engine::find_with_tag(const std::string& tag) {
    return find_if([&](const Object& o) { return o.tag == tag; });
}

std::vector<Object*> Engine::find_all_with_tag(const std::string& tag) {
    std::vector<Object*> out;
    visit_active([&](Object& o) {
        if (o.tag == tag) out.push_back(&o);
    });
    return out;
}

// ---- persistence and copies ---------------------------------------------------------------

Object& Engine::create_persistent(std::string name) {
    auto o = std::make_shared<Object>(*this, std::move(name));
    Object& ref = *o;
    persistent_.push_back(std::move(o));
    wake_subtree(ref);
    return ref;
}

void Engine::make_persistent(Object& root) {
    // A child, or a root that belongs to no scene, is left as it is.
    if (root.parent_ || !root.scene_) return;
    std::shared_ptr<Object> keep = root.shared_from_this();
    std::erase(root.scene_->roots_, keep);
    // The whole subtree must forget the scene, since instantiate() and is_live() read scene_ from
    // the object they are given, not from its root.
    auto mark = [](auto& self, Object& o) -> void {
        o.scene_ = nullptr;
        for (auto& c : o.children_) self(self, *c);
    };
    mark(mark, root);
    persistent_.push_back(keep);
}

Object& Engine::instantiate(const Object& original, Vec3 world_position, Object* parent) {
    ObjectMap map;
    std::vector<std::pair<std::shared_ptr<Component>, Object*>> copies;
    // A copy under a parent joins the parent's scene, which is null for a persistent one; with
    // neither parent nor active scene the copy becomes a persistent root.
    Scene* scene = parent ? parent->scene_ : scenes_.active();

    // Structure first, without waking anything, so remap sees the whole copy.
    auto copy = [&](auto& self, const Object& src, Object* dst_parent) -> std::shared_ptr<Object> {
        auto o = std::make_shared<Object>(*this, src.name);
        o->tag = src.tag;
        o->layer = src.layer;
        o->active_ = src.active_;
        o->scene_ = dst_parent ? dst_parent->scene_ : scene;
        o->parent_ = dst_parent;
        o->transform.copy_values_from(src.transform);
        map.add(&src, o.get());
        for (auto& c : src.components_) {
            if (c->destroy_pending()) continue;
            auto cc = c->clone();
            if (!cc) {
                // Only this component is left out; the rest of the object is still copied.
                log_.content_error("object \"" + src.name +
                                   "\" has a component that cannot be copied");
                continue;
            }
            copies.emplace_back(std::move(cc), o.get());
        }
        for (auto& ch : src.children_) o->children_.push_back(self(self, *ch, o.get()));
        return o;
    };
    std::shared_ptr<Object> root = copy(copy, original, parent);
    if (parent)
        parent->children_.push_back(root);
    else if (scene)
        scene->roots_.push_back(root);
    else
        persistent_.push_back(root);
    // Placed after joining the parent and before waking, so awake() finds the copy in position.
    root->transform.set_position(world_position);
    root->transform.set_rotation(0.0f);

    for (auto& [c, owner] : copies) {
        c->object_ = owner;
        c->destroy_pending_ = false;
        // The clone carries over the original's progress through its life; left as it was, an
        // awoken original would give a copy that never gets awake() or start().
        if (auto* b = c->as_behaviour()) {
            b->awoken_ = false;
            b->started_ = false;
            b->awaiting_start_ = false;
            b->live_enabled_ = false;
            b->events_.clear();  // bound to the original; awake binds the copy's own
        }
        c->remap(map);
        if (c->as_behaviour()) ++owner->behaviours_;
        owner->components_.push_back(c);
    }
    // A separate loop, so that on_attached() sees the components of the whole copy in place.
    // Orders are given parent first, then children, and the start phase follows them.
    for (auto& [c, owner] : copies) {
        if (auto* b = c->as_behaviour()) register_behaviour(*b);
        c->on_attached();
    }
    if (is_live(*root) && root->active_in_hierarchy()) wake_subtree(*root);
    return *root;
}

}  // namespace nestling
