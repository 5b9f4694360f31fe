#pragma once
// The tween engine: animations of one property of an object towards a target, advanced in the
// tween phase of every tick.
//
// Rules the scenes rely on:
// - A tween belongs to the object it animates (for colours and fill, the component's object):
//   pause, resume and kill work per object, and the object's end ends its tweens. A tween whose
//   object or component is gone is dropped without a word and without its callback.
// - The start value is read when the tween starts, after its delay, not when it is made.
// - Tweens advance in order of creation, so of two tweens on one property the later one's
//   write wins. They use the scaled tick time (time scale 0 freezes them), or the real time
//   when unscaled.
// - A long tick is used up in full: loops run through, and tweens that a completion callback
//   creates are advanced in the same phase by the time left over, their callbacks included.
// - Killing any tween, or all of an object's, from inside a completion callback is safe.
//
// A zero duration (or distance, when speed-based) jumps to the end value at the start, and
// completes there; a Yoyo with an even count then ends at the start value.
// Rotations run between the very numbers given and held, without wrapping (see
// tween_property.h). Jumps and shakes move the local position.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/shake.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_handle.h"
#include "platform/tween/tween_target.h"

namespace nestling {

class Engine;
class Object;
class SpriteRenderer;
class Image;
class Text;

class Tweens {
public:
    explicit Tweens(Engine& engine);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    using Target = TweenTarget<Object>;

    // Positions: world, local and anchored (interface objects), whole or one axis.
    TweenHandle move(Target o, Vec3 to, float duration);
    TweenHandle move_x(Target o, float to, float duration);
    TweenHandle move_y(Target o, float to, float duration);
    TweenHandle move_z(Target o, float to, float duration);
    TweenHandle move_local(Target o, Vec3 to, float duration);
    TweenHandle move_local_x(Target o, float to, float duration);
    TweenHandle move_local_y(Target o, float to, float duration);
    TweenHandle move_local_z(Target o, float to, float duration);
    TweenHandle move_anchored(Target o, Vec3 to, float duration);
    TweenHandle move_anchored_x(Target o, float to, float duration);
    TweenHandle move_anchored_y(Target o, float to, float duration);
    TweenHandle move_anchored_z(Target o, float to, float duration);

    TweenHandle scale_local(Target o, Vec3 to, float duration);
    TweenHandle scale_local_x(Target o, float to, float duration);
    TweenHandle scale_local_y(Target o, float to, float duration);
    TweenHandle scale_local_z(Target o, float to, float duration);

    // Degrees about z, world or local.
    TweenHandle rotate(Target o, float degrees, float duration);
    TweenHandle rotate_local(Target o, float degrees, float duration);

    // Colours (channels 0..1, unclamped), and fades of alpha alone.
    TweenHandle color(TweenTarget<SpriteRenderer> r, Color to, float duration);
    TweenHandle color(TweenTarget<Image> r, Color to, float duration);
    TweenHandle color(TweenTarget<Text> r, Color to, float duration);
    TweenHandle fade(TweenTarget<SpriteRenderer> r, float alpha, float duration);
    TweenHandle fade(TweenTarget<Image> r, float alpha, float duration);
    TweenHandle fade(TweenTarget<Text> r, float alpha, float duration);
    // Image fill amount (written clamped to 0..1 by the image).
    TweenHandle fill(TweenTarget<Image> r, float amount, float duration);

    // Hops of the local position to `end`: x, y and z move there along the easing curve while
    // y adds `jumps` arcs of `height`. Ends exactly at `end`.
    TweenHandle jump_local(Target o, Vec3 end, float height, int jumps, float duration);
    // Swings of the local position about where it is at the start, ending back there. Random
    // directions come from the engine's random source.
    TweenHandle shake_local(Target o, float duration, ShakeSettings settings = {});

    // All tweens of one object. A paused tween keeps its place, delay included, and resumes
    // from there; tweens made after the pause run. Killing with complete jumps each to its end
    // value and calls its callback, in order of creation; a tween looping forever ends at its
    // target.
    void pause(const Object& o);
    void resume(const Object& o);
    void kill(const Object& o, bool complete = false);

    // The tween phase of a tick.
    void advance();

private:
    friend class TweenHandle;

    TweenHandle one_channel(Target o, TweenProperty p, TweenAxis a, float to, float duration);
    TweenHandle color_of(Component* c, TweenProperty p, Color to, float duration);
    TweenHandle fade_of(Component* c, TweenProperty p, float alpha, float duration);
    Tween* add(Object* o, Component* c, TweenProperty p, TweenAxis a, TweenValue to,
               float duration);
    TweenHandle handle(const Tween* t) const;

    Tween* find(std::uint64_t id);
    void kill(std::uint64_t id, bool complete);
    bool alive(const Tween& t) const;
    void step(std::size_t index);
    void begin(Tween& t);
    void show(Tween& t) const;
    void finish(std::size_t index, float real_left);
    void complete_now(std::size_t index);
    void drop(Tween& t);
    void compact();

    // Time of the running tween phase, and conversions of its leftovers between the clocks.
    float to_real(float seconds, bool unscaled) const;
    float from_real(float seconds, bool unscaled) const;

    Engine& engine_;
    std::vector<Tween> tweens_;  // in order of creation, so ordered by id
    // The ids of each object's live tweens, in order of creation.
    std::unordered_map<const Object*, std::vector<std::uint64_t>> ids_of_;
    std::uint64_t next_id_ = 1;
    std::size_t dead_ = 0;
    float scaled_delta_ = 0.0f;
    float real_delta_ = 0.0f;
    // Real seconds left in the tick at the moment a completion callback runs: what tweens it
    // creates get to use in the same phase. 0 outside callbacks.
    float spawn_real_ = 0.0f;
    // Handles hold it weakly, so they read empty once the engine is gone.
    std::shared_ptr<Tweens*> anchor_;
};

}  // namespace nestling
