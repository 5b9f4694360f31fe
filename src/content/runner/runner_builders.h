#pragma once
// The pieces of the runner's content, built by runner_content(): the world (world units, the
// camera showing 16 x 10 around the origin) and the interface (canvas units).
#include "platform/core/math.h"

namespace nestling {

class Assets;
class Object;
class Scene;
class ScrollBackground;

namespace runner {

// Draw orders, back to front. The interface starts below the things that come along and rises
// over everything at the end of a run.
inline constexpr int kTileOrder = -10;
inline constexpr int kSkyOrder = -8;  // the sun and clouds over the tiles' sky
inline constexpr int kBirdOrder = -5;
inline constexpr int kCarrierOrder = 2;
inline constexpr int kBabyOrder = 4;  // to kBabyOrder + 3
inline constexpr int kInterfaceOrder = 10;
inline constexpr int kThingOrder = 12;

// The line the carrier's wheels run on, on the tiles' path.
inline constexpr float kGroundY = -3.1f;
// Where the baby crawls: left of the middle, so that what comes can be seen coming.
inline constexpr float kBabyX = -2.2f;

struct Builder {
    Scene& scene;
    Assets& art;
    ScrollBackground& run;
};

// The sky, the tiles, the carrier with the baby on it, the bird, the camera and its shake.
void add_world(const Builder& b);
// The seven kinds, switched off, that the spawner copies: [0..3] along the path.
void add_spawn_kinds(const Builder& b);
// On the heads-up layer `hud` (which holds Home and the coin counter): the hearts, the stars,
// Pause, Left, Right, Jump with its hint, and the two end panels.
void add_interface(const Builder& b, Object& hud);

}  // namespace runner
}  // namespace nestling
