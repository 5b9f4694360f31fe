#pragma once
// A picture's pixels read back from its texture: ARGB8888 with straight alpha, rows as stored.
#include <SDL.h>

#include "platform/sdl/texture_cache.h"

namespace nestling {

// Copies `picture` unblended into `scratch` (a target texture of its size, left the renderer's
// target, its clip cleared) and reads that into `out` (width times height pixels).
bool read_back(SDL_Renderer* renderer, const Picture& picture, SDL_Texture* scratch, Uint32* out);

}  // namespace nestling
