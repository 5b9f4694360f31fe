/*
 * Registers scenes and swaps the active one. The load calls only record a request; apply_pending
 * carries it out by building the scene from its entry, unloading the old one and making the new
 * one live. A plain load is built and activated in one call, while a background load needs at
 * least two.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace nestling {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

void SceneManager::add_to_build(std::string name, SceneContent content) {
    const int index = static_cast<int>(build_.size());
    build_.push_back({std::move(name), std::move(content), index});
}

void SceneManager::add_extra(std::string name, SceneContent content) {
    extras_.push_back({std::move(name), std::move(content), -1});
}

int SceneManager::build_count() const { return static_cast<int>(build_.size()); }

std::string SceneManager::name_at(int index) const {
    return index >= 0 && index < build_count() ? build_[static_cast<std::size_t>(index)].name : "";
}

int SceneManager::index_of(const std::string& name) const {
    for (auto& e : build_)
        if (e.name == name) return e.index;
    return -1;
}

bool SceneManager::has(const std::string& name) const { return find(name) != nullptr; }

// The build list is searched first, so a build scene hides an extra of the same name, and among
// duplicates the earliest added is found.
const SceneManager::Entry* SceneManager::find(const std::string& name) const {
    for (auto& e : build_)
        if (e.name == name) return &e;
    for (auto& e : extras_)
        if (e.name == name) return &e;
    return nullptr;
}

bool SceneManager::load(const std::string& name) {
    const Entry* e = find(name);
    if (!e) {
        engine_.log().content_error("no scene named \"" + name + "\"");
        return false;
    }
    pending_ = *e;
    // A plain load drops any background load; a handle the caller still holds then never reads as
    // done.
    async_.reset();
    return true;
}

bool SceneManager::load(int build_index) {
    if (build_index < 0 || build_index >= build_count()) {
        engine_.log().content_error("no scene at build position " + std::to_string(build_index));
        return false;
    }
    return load(build_[static_cast<std::size_t>(build_index)].name);
}

void SceneManager::reload() {
    if (active_) load(active_->name());
}

std::shared_ptr<AsyncLoad> SceneManager::load_async(const std::string& name) {
    const Entry* e = find(name);
    if (!e) {
        engine_.log().content_error("no scene named \"" + name + "\"");
        return nullptr;
    }
    // A new request replaces the previous background load, along with a scene it had built but not
    // activated, unless the caller still holds that handle.
    async_ = std::make_shared<AsyncLoad>();
    async_->name_ = e->name;
    async_->index_ = e->index;
    return async_;
}

std::shared_ptr<AsyncLoad> SceneManager::load_async(int build_index) {
    const std::string name = name_at(build_index);
    if (name.empty()) {
        engine_.log().content_error("no scene at build position " + std::to_string(build_index));
        return nullptr;
    }
    return load_async(name);
}

std::string SceneManager::active_name() const { return active_ ? active_->name() : ""; }

std::unique_ptr<Scene> SceneManager::build(const Entry& e) {
    auto scene = std::make_unique<Scene>(engine_, e.name, e.index);
    if (e.content) e.content(*scene);
    return scene;
}

void SceneManager::activate(std::unique_ptr<Scene> scene) {
    if (active_) engine_.unload(*active_);
    // A scene that stopped time (a paused game) and was left by any way at all must not leave
    // the next one standing still.
    engine_.time().set_time_scale(1.0f);
    // The new scene is stored before it goes live, so code woken by go_live already gets it from
    // active(). Listeners run last, once it is live.
    active_ = std::move(scene);
    engine_.go_live(*active_);
    for (auto& fn : listeners_) fn(*active_);
}

void SceneManager::apply_pending() {
    if (pending_) {
        const Entry e = std::move(*pending_);
        // The slot is emptied before any content runs, so a load requested while the scene is
        // built or woken survives as the next request.
        pending_.reset();
        activate(build(e));
        return;
    }
    if (!async_) return;
    if (!async_->built_) {
        // The name was found when the load was requested and entries are never removed, so this
        // lookup succeeds.
        const Entry* e = find(async_->name_);
        // Building takes up this whole call: even with activation already allowed, the swap waits
        // for the next one.
        async_->built_ = build(*e);
        async_->progress_ = 0.9f;
    } else if (async_->allow_scene_activation) {
        // Taking the job out of async_ first lets code woken by the activation start another
        // background load without it being lost.
        std::shared_ptr<AsyncLoad> job = std::move(async_);
        job->progress_ = 1.0f;
        job->done_ = true;
        activate(std::move(job->built_));
    }
}

}  // namespace nestling
