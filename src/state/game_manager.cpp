/*
 * Forwards to the engine, which keeps the one shared instance.
 */
#include "state/game_manager.h"

#include "platform/core/engine.h"

namespace nestling {

GameManager& GameManager::Instance(Engine& engine) { return engine.run_state<GameManager>(); }

}  // namespace nestling
