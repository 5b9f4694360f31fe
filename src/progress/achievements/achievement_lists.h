#pragma once
// The catalogue as reports look it up: targets, names and keys in catalogue order, filled on the
// first showing of the panel in a run (a report before then finds no key and only saves its
// progress).
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace nestling {

struct AchievementLists {
    std::vector<float> achivementTargetPrograss;
    std::vector<std::string> achivementName;
    std::vector<std::string> achivementKeys;
    std::vector<Ref<Object>> achivementList;  // the rows, in catalogue order
    bool filled = false;

    // The position of `key`, or -1.
    int index_of(const std::string& key) const {
        for (std::size_t i = 0; i < achivementKeys.size(); ++i)
            if (achivementKeys[i] == key) return static_cast<int>(i);
        return -1;
    }

    static AchievementLists& Instance(Engine& engine) {
        return engine.run_state<AchievementLists>();
    }
};

}  // namespace nestling
