#pragma once
// What the spa and the hair spa do alike: the mother's voice every 7 s, and the steps' small
// moves on their tools and overlays.
#include <vector>

#include "platform/core/ref.h"
#include "platform/timing/routine.h"

namespace nestling {

class AudioSource;
class Engine;
class Object;

// The mother's idle voice lines, one picked uniformly at random.
struct MomVoice {
    static constexpr float kFirstWait = 1.0f;
    static constexpr float kPause = 6.0f;

    std::vector<Ref<AudioSource>> MomExp;  // 3 lines

    void MomExpPlay(Engine& engine) const;
};

// A line of hers every 7 s for as long as its owner lives, the first after 1 s.
Routine mother_talks(const MomVoice& voice, Engine& engine);

// The alpha of the object's picture (0 when it has none: a content error at the next tint).
float alpha_of(const Object& o);
// Its picture white at `alpha`, unclamped: the steps' counts depend on it.
void white(Object& o, float alpha);
// Stops the sound of the scene object `name`, if there is one.
void stop_scene_sound(Engine& engine, const char* name);

// The end of a tool's step: it can be neither held nor touch anything again, and its hint
// (child 0) is gone for good: hidden and shrunk to nothing.
void disarm_tool(Object& tool);
// The tool's own picture (its sprite, or its image for an interface item) shown or hidden.
void show_own_picture(Object& tool, bool shown);
// The tool's picture in use (child 1) shown or hidden, with its particle effect (child 0 of it),
// if it has one, playing or stopped.
void show_in_use(Object& tool, bool shown);
// A tool put down: its own picture back on, the one in use away.
inline void put_down(Object& tool) {
    show_own_picture(tool, true);
    show_in_use(tool, false);
}

}  // namespace nestling
