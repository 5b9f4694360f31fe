#pragma once
// The red counter's number: completed achievements whose reward waits to be claimed. It starts
// at 0 each run and is rebuilt from the saved flags when the panel is first shown.
#include "platform/core/engine.h"

namespace nestling {

struct RGF_GlobalConstant {
    int notificationCount = 0;

    static RGF_GlobalConstant& Instance(Engine& engine) {
        return engine.run_state<RGF_GlobalConstant>();
    }
};

}  // namespace nestling
