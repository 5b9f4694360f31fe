#pragma once
// The app: builds the engine and its services from the options, opens the start scene and runs
// the window or the headless loop. Returns the process exit status.
#include "app/options.h"

namespace nestling {

int run_app(const Options& options);

}  // namespace nestling
