/*
 * Creates tweens, runs them once per tick and ends them. Every creating call goes through add(),
 * which appends a record; advance() then steps the records in order of creation, through begin()
 * at the start, show() while moving and finish() at the end. Ended records are only marked dead
 * and stay in place until compact() runs after the stepping, so indexes hold during the phase even
 * when callbacks add or kill tweens. Pointers and references do not, since adding can move the
 * vector. Ids rise along the vector, which the binary searches rely on.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/tween/jump.h"

namespace nestling {
namespace {

// Time sums in float drift by a few ulps per tick (30 ticks of 1/60 make 0.50000018 s, an
// hour of them 59.99926 s). A span counts as used up when this little is missing, so a tween
// of n ticks ends on the n-th tick; it stays far below a tick for any sane duration.
float slack(float span) { return 1e-6f + 2e-5f * span; }

// A wait of 0.5 s counts as over at 0.49999 s, as the slack there is 0.000011 s.
bool covers(float available, float needed) { return available + slack(needed) >= needed; }

// Exact at both ends: a finished tween holds its target bit for bit.
float lerp(float a, float b, float p) { return p == 1.0f ? b : a + (b - a) * p; }

// Straight-line distance over the driven channels; with a single channel it is the plain absolute
// difference.
float distance(const TweenValue& a, const TweenValue& b, int channels) {
    float sum = 0.0f;
    for (int c = 0; c < channels; ++c) {
        const float d = b[static_cast<std::size_t>(c)] - a[static_cast<std::size_t>(c)];
        sum += d * d;
    }
    return std::sqrt(sum);
}

TweenValue from_vec(Vec3 v) { return {v.x, v.y, v.z, 0.0f}; }

}  // namespace

// Handles hold the anchor weakly, so they read empty once this object is destroyed.
Tweens::Tweens(Engine& engine) : engine_(engine), anchor_(std::make_shared<Tweens*>(this)) {}
Tweens::~Tweens() = default;

// ---- making tweens ------------------------------------------------------------------------

Tween* Tweens::add(Object* o, Component* c, TweenProperty p, TweenAxis a, TweenValue to,
                   float duration) {
    // A null target ends here, and handle() turns the null record into an empty handle.
    if (!o) return nullptr;
    // May move the whole vector: record pointers taken earlier are stale after this.
    Tween& t = tweens_.emplace_back();
    t.id = next_id_++;
    t.object = o;
    ids_of_[o].push_back(t.id);
    t.object_life = o->weak_from_this();
    if (c) {
        t.component = c;
        t.component_life = c->weak_from_this();
    }
    t.property = p;
    t.axis = a;
    t.to = to;
    t.duration = duration > 0.0f ? duration : 0.0f;
    // In a completion callback this is the real time left over from the finished tween. For a
    // tween that is in the list when the next advance() begins, it is overwritten there.
    t.budget = spawn_real_;
    return &t;
}

TweenHandle Tweens::handle(const Tween* t) const {
    return t ? TweenHandle(anchor_, t->id) : TweenHandle();
}

TweenHandle Tweens::one_channel(Target o, TweenProperty p, TweenAxis a, float to, float duration) {
    return handle(add(o.get(), nullptr, p, a, {to, 0.0f, 0.0f, 0.0f}, duration));
}

TweenHandle Tweens::move(Target o, Vec3 to, float duration) {
    return handle(
        add(o.get(), nullptr, TweenProperty::Position, TweenAxis::All, from_vec(to), duration));
}
TweenHandle Tweens::move_x(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::Position, TweenAxis::X, to, duration);
}
TweenHandle Tweens::move_y(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::Position, TweenAxis::Y, to, duration);
}
TweenHandle Tweens::move_z(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::Position, TweenAxis::Z, to, duration);
}

TweenHandle Tweens::move_local(Target o, Vec3 to, float duration) {
    return handle(add(o.get(), nullptr, TweenProperty::LocalPosition, TweenAxis::All, from_vec(to),
                      duration));
}
TweenHandle Tweens::move_local_x(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::LocalPosition, TweenAxis::X, to, duration);
}
TweenHandle Tweens::move_local_y(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::LocalPosition, TweenAxis::Y, to, duration);
}
TweenHandle Tweens::move_local_z(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::LocalPosition, TweenAxis::Z, to, duration);
}

TweenHandle Tweens::move_anchored(Target o, Vec3 to, float duration) {
    return handle(add(o.get(), nullptr, TweenProperty::AnchoredPosition, TweenAxis::All,
                      from_vec(to), duration));
}
TweenHandle Tweens::move_anchored_x(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::AnchoredPosition, TweenAxis::X, to, duration);
}
TweenHandle Tweens::move_anchored_y(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::AnchoredPosition, TweenAxis::Y, to, duration);
}
TweenHandle Tweens::move_anchored_z(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::AnchoredPosition, TweenAxis::Z, to, duration);
}

TweenHandle Tweens::scale_local(Target o, Vec3 to, float duration) {
    return handle(
        add(o.get(), nullptr, TweenProperty::LocalScale, TweenAxis::All, from_vec(to), duration));
}
TweenHandle Tweens::scale_local_x(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::LocalScale, TweenAxis::X, to, duration);
}
TweenHandle Tweens::scale_local_y(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::LocalScale, TweenAxis::Y, to, duration);
}
TweenHandle Tweens::scale_local_z(Target o, float to, float duration) {
    return one_channel(o, TweenProperty::LocalScale, TweenAxis::Z, to, duration);
}

TweenHandle Tweens::rotate(Target o, float degrees, float duration) {
    // A rotation has one channel, so All drives just that one.
    return one_channel(o, TweenProperty::Rotation, TweenAxis::All, degrees, duration);
}
TweenHandle Tweens::rotate_local(Target o, float degrees, float duration) {
    return one_channel(o, TweenProperty::LocalRotation, TweenAxis::All, degrees, duration);
}

TweenHandle Tweens::color_of(Component* c, TweenProperty p, Color to, float duration) {
    return handle(
        add(c ? &c->object() : nullptr, c, p, TweenAxis::All, {to.r, to.g, to.b, to.a}, duration));
}
TweenHandle Tweens::fade_of(Component* c, TweenProperty p, float alpha, float duration) {
    return handle(add(c ? &c->object() : nullptr, c, p, TweenAxis::Alpha, {alpha, 0.0f, 0.0f, 0.0f},
                      duration));
}

TweenHandle Tweens::color(TweenTarget<SpriteRenderer> r, Color to, float duration) {
    return color_of(r.get(), TweenProperty::SpriteColor, to, duration);
}
TweenHandle Tweens::color(TweenTarget<Image> r, Color to, float duration) {
    return color_of(r.get(), TweenProperty::ImageColor, to, duration);
}
TweenHandle Tweens::color(TweenTarget<Text> r, Color to, float duration) {
    return color_of(r.get(), TweenProperty::TextColor, to, duration);
}
TweenHandle Tweens::fade(TweenTarget<SpriteRenderer> r, float alpha, float duration) {
    return fade_of(r.get(), TweenProperty::SpriteColor, alpha, duration);
}
TweenHandle Tweens::fade(TweenTarget<Image> r, float alpha, float duration) {
    return fade_of(r.get(), TweenProperty::ImageColor, alpha, duration);
}
TweenHandle Tweens::fade(TweenTarget<Text> r, float alpha, float duration) {
    return fade_of(r.get(), TweenProperty::TextColor, alpha, duration);
}

TweenHandle Tweens::fill(TweenTarget<Image> r, float amount, float duration) {
    Image* image = r.get();
    return handle(add(image ? &image->object() : nullptr, image, TweenProperty::ImageFill,
                      TweenAxis::All, {amount, 0.0f, 0.0f, 0.0f}, duration));
}

TweenHandle Tweens::jump_local(Target o, Vec3 end, float height, int jumps, float duration) {
    Tween* t = add(o.get(), nullptr, TweenProperty::LocalPosition, TweenAxis::All, from_vec(end),
                   duration);
    // Set right after add(), while the pointer still holds and before any step can see the record.
    if (t) {
        t->motion = TweenMotion::Jump;
        t->jump_height = height;
        t->jumps = jumps < 1 ? 1 : jumps;
    }
    return handle(t);
}

TweenHandle Tweens::shake_local(Target o, float duration, ShakeSettings settings) {
    // The target is left at zero because begin() replaces it with the start value.
    Tween* t = add(o.get(), nullptr, TweenProperty::LocalPosition, TweenAxis::All, {}, duration);
    if (t) {
        t->motion = TweenMotion::Shake;
        t->shake = settings;
    }
    return handle(t);
}

// ---- control ------------------------------------------------------------------------------

Tween* Tweens::find(std::uint64_t id) {
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                               [](const Tween& t, std::uint64_t key) { return t.id < key; });
    // Also hides a tween whose target has expired but which no step has marked dead yet, so
    // handles read empty at once.
    if (it == tweens_.end() || it->id != id || it->dead || !alive(*it)) return nullptr;
    return &*it;
}

bool Tweens::alive(const Tween& t) const {
    return !t.object_life.expired() && (!t.component || !t.component_life.expired());
}

void Tweens::pause(const Object& o) {
    for (auto& t : tweens_)
        if (t.object == &o) t.paused = true;
}

void Tweens::resume(const Object& o) {
    for (auto& t : tweens_)
        if (t.object == &o) t.paused = false;
}

void Tweens::kill(const Object& o, bool complete) {
    // Scene teardown calls this for every object: by the object's own list, not a scan.
    const auto it = ids_of_.find(&o);
    if (it == ids_of_.end()) return;
    // Callbacks of completed tweens may add tweens (to this object too): those live on.
    const std::vector<std::uint64_t> ids = it->second;
    // Each id is searched anew, as a callback run by complete_now() may have moved the vector or
    // ended some of these tweens.
    for (std::uint64_t id : ids) {
        const auto at =
            std::lower_bound(tweens_.begin(), tweens_.end(), id,
                             [](const Tween& t, std::uint64_t key) { return t.id < key; });
        if (at == tweens_.end() || at->id != id || at->dead || at->object != &o) continue;
        if (complete)
            complete_now(static_cast<std::size_t>(at - tweens_.begin()));
        else
            drop(*at);
    }
}

void Tweens::kill(std::uint64_t id, bool complete) {
    Tween* t = find(id);
    if (!t) return;
    if (complete)
        complete_now(static_cast<std::size_t>(t - tweens_.data()));
    else
        drop(*t);
}

// The only place that marks a tween dead, keeping the dead count and the object's id list in step.
// Clearing the callback also releases whatever it captured.
void Tweens::drop(Tween& t) {
    if (t.dead) return;
    t.dead = true;
    t.on_complete = nullptr;
    ++dead_;
    if (auto it = ids_of_.find(t.object); it != ids_of_.end()) {
        std::erase(it->second, t.id);
        if (it->second.empty()) ids_of_.erase(it);
    }
}

void Tweens::complete_now(std::size_t index) {
    Tween& t = tweens_[index];
    if (!alive(t)) {
        drop(t);
        return;
    }
    // A tween still in its delay skips the rest of it. It must begin first, because only then are
    // the start value and a relative target known to finish().
    if (!t.started) begin(t);
    finish(index, spawn_real_);
}

// ---- the tween phase ----------------------------------------------------------------------

float Tweens::to_real(float seconds, bool unscaled) const {
    if (unscaled || scaled_delta_ == real_delta_) return seconds;
    // With a scaled tick of 0.008 s and a real one of 0.016 s, 0.004 s left over is 0.008 s of
    // real time. A stopped scaled clock gives 0, which also avoids dividing by zero.
    return scaled_delta_ > 0.0f ? seconds / scaled_delta_ * real_delta_ : 0.0f;
}

float Tweens::from_real(float seconds, bool unscaled) const {
    if (unscaled || scaled_delta_ == real_delta_) return seconds;
    return real_delta_ > 0.0f ? seconds / real_delta_ * scaled_delta_ : 0.0f;
}

void Tweens::advance() {
    scaled_delta_ = engine_.time().delta_time();
    real_delta_ = engine_.time().real_delta_time();
    // Every tween gets the tick's time on its own clock. Tweens that completion callbacks add
    // during the phase come after these and bring the real time left at their making, which
    // is turned to their clock only here, after their settings (unscaled) are known.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i)
        tweens_[i].budget = tweens_[i].unscaled ? real_delta_ : scaled_delta_;
    // The size is read anew on each pass, so tweens added by callbacks are stepped in this same
    // tick.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (i >= n) tweens_[i].budget = from_real(tweens_[i].budget, tweens_[i].unscaled);
        step(i);
    }
    // Removal waits for many dead records or a large share: 5 of 10 are cleared now, 5 of 100
    // wait.
    if (dead_ >= 32 || dead_ * 2 >= tweens_.size()) compact();
}

void Tweens::step(std::size_t index) {
    Tween& t = tweens_[index];
    // A pause also holds the delay, and paused time is not made up later, as the budget is set
    // afresh each tick.
    if (t.dead || t.paused) return;
    if (!alive(t)) {
        drop(t);
        return;
    }
    float left = t.budget;
    t.budget = 0.0f;
    if (!t.started) {
        // With a delay of 0.02 s and ticks of 0.016 s, the first tick leaves 0.004 s to wait; the
        // second starts the tween and spends the other 0.012 s on motion.
        if (!covers(left, t.delay)) {
            t.delay -= left;
            return;
        }
        left = std::max(0.0f, left - t.delay);
        t.delay = 0.0f;
        begin(t);
    }
    // Whole loops that fit in the time left are run through; only where the time ends is shown.
    for (;;) {
        // With loops of 0.1 s and 0.25 s to spend, two loops are counted off and the third is
        // shown at 0.05 s.
        const float rest = t.duration - t.elapsed;
        if (left + slack(t.duration) < rest) {
            t.elapsed += left;
            show(t);
            return;
        }
        left = std::max(0.0f, left - rest);
        ++t.loops_done;
        // A zero duration ends even an endless tween here; otherwise this loop would never use up
        // its time.
        if (t.duration <= 0.0f || (t.loops >= 0 && t.loops_done >= t.loops)) {
            finish(index, to_real(left, t.unscaled));
            return;
        }
        t.elapsed = 0.0f;
    }
}

void Tweens::begin(Tween& t) {
    t.started = true;
    // Taken now and not at creation, so after a delay the motion starts from where the object is
    // by then.
    t.from = read_property(t.property, t.axis, *t.object, t.component);
    if (t.motion == TweenMotion::Shake) {
        // With both ends equal, finish() puts the object back at its start whichever loop type is
        // set.
        t.to = t.from;
        t.shake_path = shake_offsets(engine_.random(), t.shake, t.duration);
        return;
    }
    const int channels = driven_channels(t.property, t.axis);
    if (t.relative)
        for (int c = 0; c < channels; ++c)
            t.to[static_cast<std::size_t>(c)] += t.from[static_cast<std::size_t>(c)];
    // Must follow the relative step, since the distance needs the absolute target. From 1 to 7 at
    // speed 2 takes 3 s; a speed of 0 gives duration 0, and the tween goes straight to its target.
    if (t.speed_based) {
        const float speed = t.duration;
        t.duration = speed > 0.0f ? distance(t.from, t.to, channels) / speed : 0.0f;
    }
}

void Tweens::show(Tween& t) const {
    // The duration is above 0 here, because step() ends a zero-length tween without showing it.
    const float p = t.elapsed / t.duration;
    const bool backwards = t.loop == Loop::Yoyo && t.loops_done % 2 == 1;
    // On a backward loop a quarter of the time gone means ease(0.75), the same curve retraced.
    const float e = ease(t.ease, backwards ? 1.0f - p : p);
    TweenValue v = t.from;
    switch (t.motion) {
        case TweenMotion::Straight:
        case TweenMotion::Jump: {
            const int channels = driven_channels(t.property, t.axis);
            for (int c = 0; c < channels; ++c) {
                const auto k = static_cast<std::size_t>(c);
                v[k] = lerp(t.from[k], t.to[k], e);
            }
            // The arc follows eased progress: one jump peaks at e = 0.5, whenever the curve gets
            // there.
            if (t.motion == TweenMotion::Jump) v[1] += jump_arc(e, t.jump_height, t.jumps);
            break;
        }
        case TweenMotion::Shake: {
            const Vec2 off = shake_offset(t.shake_path, e);
            v[0] += off.x;
            v[1] += off.y;
            // Rounds the shaken position, not the offset. The final write in finish() restores the
            // start value unrounded.
            if (t.shake.snap) {
                v[0] = std::round(v[0]);
                v[1] = std::round(v[1]);
            }
            break;
        }
    }
    write_property(t.property, t.axis, *t.object, t.component, v);
}

void Tweens::finish(std::size_t index, float real_left) {
    Tween& t = tweens_[index];
    // The last loop of a Yoyo with an even count runs backwards, to the start value.
    const bool at_start = t.loop == Loop::Yoyo && t.loops > 0 && t.loops % 2 == 0;
    write_property(t.property, t.axis, *t.object, t.component, at_start ? t.from : t.to);
    // Moved out first because drop() clears the stored callback. Dropping before the call means
    // the handle already reads empty inside the callback, which cannot complete this tween again.
    std::function<void()> done = std::move(t.on_complete);
    drop(t);
    if (!done) return;
    // `t` may dangle from here: the callback can add tweens.
    const float outer = spawn_real_;
    spawn_real_ = real_left;
    done();
    spawn_real_ = outer;
}

void Tweens::compact() {
    // Keeps the order of the survivors, so the ids stay sorted for the searches.
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    dead_ = 0;
}

}  // namespace nestling
