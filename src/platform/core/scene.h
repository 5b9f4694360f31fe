#pragma once
// A loaded screen: its name, build position and root objects. Content builds a scene's objects
// before it goes live; going live wakes them in hierarchy order.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace nestling {

class Scene {
public:
    Scene(Engine& engine, std::string name, int build_index)
        : engine_(engine), name_(std::move(name)), build_index_(build_index) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Position in the build list; -1 for a development scene outside it.
    int build_index() const { return build_index_; }
    Engine& engine() const { return engine_; }
    // Live: the active scene, whose behaviours run.
    bool live() const { return live_; }

    // A new object under `parent` (a root when nullptr).
    Object& create(std::string name, Object* parent = nullptr);
    const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }

private:
    friend class Engine;
    friend class Object;
    Engine& engine_;
    std::string name_;
    int build_index_;
    bool live_ = false;
    std::vector<std::shared_ptr<Object>> roots_;
};

}  // namespace nestling
