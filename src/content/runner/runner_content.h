#pragma once
// The crawling runner's content ("BabyCrawlingMiniGame"): the sky and the four landscape
// tiles, the baby crawling on its carrier, the seven things that come along, the bird, the
// camera and its shake, and the interface (hearts, stars, the coin counter, the buttons and the
// two end panels).

namespace nestling {

class Scene;

void runner_content(Scene& s);

}  // namespace nestling
