#pragma once
// The engine: owns the clocks, the random source, the log, the scenes and the subsystems, and
// runs one tick in this fixed order:
//   1. start of behaviours that became active and enabled since the last tick
//   2. pointer events and their handlers
//   3. trigger detection and its handlers (begin, stay, end)
//   4. update of every behaviour
//   5. timed sequences and delayed calls
//   6. tweens
//   7. destroys, then a requested scene load
// Drawing happens after the tick, outside the engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/timing/scheduler.h"

namespace nestling {

class Object;
class Component;
class Behaviour;
class Scene;
class Tweens;
class Physics;
class Input;
struct Services;

class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    Tweens& tweens() { return *tweens_; }
    Physics& physics() { return *physics_; }
    Input& input() { return *input_; }
    // Store, device, ads, assets and sound: set by the app or the test harness.
    Services& services() { return *services_; }

    void tick(double real_seconds = Time::kTick);

    // A step of a scene has finished ("germs", "logo"): a moment worth a screenshot. The game
    // reports it; the app's screenshot recorder and tests listen.
    void step_finished(const std::string& label) {
        for (auto& fn : step_listeners_) fn(label);
    }
    void on_step_finished(std::function<void(const std::string&)> fn) {
        step_listeners_.push_back(std::move(fn));
    }

    // One shared instance of T for the life of the engine (the run), made on first use with
    // T's defaults. For run state that no scene owns.
    template <class T>
    T& run_state() {
        const std::type_index key(typeid(T));
        for (auto& [k, p] : run_state_)
            if (k == key) return *static_cast<T*>(p.get());
        auto p = std::make_shared<T>();
        T& ref = *p;
        run_state_.emplace_back(key, std::move(p));
        return ref;
    }

    // Lookup by exact name or tag over the active scene, then the persistent objects; active
    // objects only, first match in hierarchy order. find() reports a miss as a content error;
    // try_find() is for lookups that may rightly miss.
    Object* find(const std::string& name);
    Object* try_find(const std::string& name);
    Object* find_with_tag(const std::string& tag);
    std::vector<Object*> find_all_with_tag(const std::string& tag);

    // A root object that survives scene loads.
    Object& create_persistent(std::string name);
    // Moves a root object of the active scene into the persistent set.
    void make_persistent(Object& root);
    const std::vector<std::shared_ptr<Object>>& persistent_roots() const { return persistent_; }

    // A deep copy of `original` at a world position with rotation 0, under `parent` (a root of
    // the active scene when nullptr). References held by copied components into the copied
    // subtree are moved to the copy; others are kept.
    Object& instantiate(const Object& original, Vec3 world_position, Object* parent = nullptr);

    // Calls fn on every live object active in the hierarchy, depth first in hierarchy order:
    // the active scene's roots, then the persistent ones.
    void for_each_active(const std::function<void(Object&)>& fn) { visit_active(fn); }

private:
    friend class Object;
    friend class Component;
    friend class Behaviour;
    friend class SceneManager;
    friend class Scene;

    void visit_active(const std::function<void(Object&)>& fn);
    bool is_live(const Object& o) const;
    // Lifecycle of a subtree that became active or inactive in a live scene.
    void wake_subtree(Object& o);
    void sleep_subtree(Object& o);
    void wake_behaviour(Behaviour& b);
    void sleep_behaviour(Behaviour& b);
    void attached(Component& c);
    void register_behaviour(Behaviour& b);
    void queue_destroy(Object& o);
    void queue_destroy(Component& c);
    void apply_destroys();
    void tear_down(Object& o);
    void tear_down(Component& c);
    void unload(Scene& scene);
    void go_live(Scene& scene);
    void run_starts();
    void run_updates();
    Object* find_if(const std::function<bool(const Object&)>& pred);

    Time time_;
    Random random_;
    Log log_;
    Scheduler scheduler_{time_};
    std::unique_ptr<Services> services_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Input> input_;
    SceneManager scenes_{*this};
    std::vector<std::shared_ptr<Object>> persistent_;
    // In order of attaching: those that update, or have not been seen to do nothing yet.
    std::vector<std::weak_ptr<Behaviour>> behaviours_;
    std::uint64_t next_order_ = 1;  // of attaching
    // Behaviours woken (awoken or enabled on an active, live object) and not started since: the
    // only ones a start phase visits. One that cannot start yet leaves the list; waking again
    // brings it back.
    struct Unstarted {
        std::uint64_t order;
        std::weak_ptr<Behaviour> b;
    };
    std::vector<Unstarted> unstarted_, starting_;
    std::vector<std::weak_ptr<Object>> doomed_objects_;
    std::vector<std::weak_ptr<Component>> doomed_components_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> run_state_;
    std::vector<std::function<void(const std::string&)>> step_listeners_;
};

}  // namespace nestling
