#pragma once
// The build list and scene loading. Every load takes effect at the end of the tick that asked
// for it (the handler that asked goes on running); the last request of a tick wins. Each scene
// starts at time scale 1.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nestling {

class Engine;
class Scene;

// Builds a scene's objects: the content of one screen.
using SceneContent = std::function<void(Scene&)>;

// A background load: the scene is built while the old one runs, and swapped in only when
// activation is allowed. Progress reads 0 until built, then 0.9 until activated, then 1.
class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool is_done() const { return done_; }
    bool allow_scene_activation = false;
    const std::string& scene_name() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    int index_ = -1;
    float progress_ = 0.0f;
    bool done_ = false;
    std::unique_ptr<Scene> built_;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Build positions are given by the order of adding, from 0.
    void add_to_build(std::string name, SceneContent content);
    // A development scene outside the build list, reachable by name only.
    void add_extra(std::string name, SceneContent content);

    int build_count() const;
    // "" when out of range.
    std::string name_at(int index) const;
    // -1 for an extra scene or an unknown name.
    int index_of(const std::string& name) const;
    bool has(const std::string& name) const;

    // False (with a content error) when there is no such scene; nothing changes then.
    bool load(const std::string& name);
    bool load(int build_index);
    void reload();
    // nullptr (with a content error) when there is no such scene.
    std::shared_ptr<AsyncLoad> load_async(const std::string& name);
    std::shared_ptr<AsyncLoad> load_async(int build_index);

    Scene* active() const { return active_.get(); }
    // A scene built in the background and held before activation; nullptr when there is none.
    Scene* held() const { return async_ ? async_->built_.get() : nullptr; }
    // Name of the active scene; "" before the first load.
    std::string active_name() const;

    // Called each time a scene becomes active (the app prints it, tests watch it).
    void on_scene_active(std::function<void(const Scene&)> fn) {
        listeners_.push_back(std::move(fn));
    }

    // End of tick: builds pending background scenes and swaps in the due one.
    void apply_pending();

private:
    struct Entry {
        std::string name;
        SceneContent content;
        int index;
    };
    const Entry* find(const std::string& name) const;
    std::unique_ptr<Scene> build(const Entry& e);
    void activate(std::unique_ptr<Scene> scene);

    Engine& engine_;
    std::vector<Entry> build_;
    std::vector<Entry> extras_;
    std::unique_ptr<Scene> active_;
    std::optional<Entry> pending_;
    std::shared_ptr<AsyncLoad> async_;
    std::vector<std::function<void(const Scene&)>> listeners_;
};

}  // namespace nestling
