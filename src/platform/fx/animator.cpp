/*
 * Plays clips on an object and its children as a state machine stepped by update(). begin() is the
 * one way into a state: it undoes the previous clip through leave(), then binds each track of the
 * new one to its target and notes the value found there. update() first settles which state runs,
 * then advances the time, fires the events it passed and last writes the pose. Event handlers may
 * switch state in the middle of that, so the steps after fire_events() run only when it returns
 * true.
 */
#include "platform/fx/animator.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

Color* tint_of(Object& o) {
    if (auto* s = o.get<SpriteRenderer>()) return &s->color;
    if (auto* i = o.get<Image>()) return &i->color;
    if (auto* t = o.get<Text>()) return &t->color;
    return nullptr;
}

Sprite* picture_of(Object& o) {
    if (auto* s = o.get<SpriteRenderer>()) return &s->sprite;
    if (auto* i = o.get<Image>()) return &i->sprite;
    return nullptr;
}

// The value a channel drives, as a Vec3 (single values in x). Not for TrackChannel::Sprite.
Vec3 read(TrackChannel c, Object& o) {
    switch (c) {
        case TrackChannel::Offset:
            return o.transform.local_position();
        case TrackChannel::Scale:
            return o.transform.local_scale();
        case TrackChannel::Rotation:
            return {o.transform.local_rotation(), 0, 0};
        case TrackChannel::Alpha: {
            const Color* tint = tint_of(o);
            return {tint ? tint->a : 0.0f, 0, 0};
        }
        case TrackChannel::Visible:
            return {o.active_self() ? 1.0f : 0.0f, 0, 0};
        case TrackChannel::Sprite:
            break;
    }
    return {};
}

void write(TrackChannel c, Object& o, Vec3 v) {
    switch (c) {
        case TrackChannel::Offset:
            o.transform.set_local_position(v);
            break;
        case TrackChannel::Scale:
            o.transform.set_local_scale(v);
            break;
        case TrackChannel::Rotation:
            o.transform.set_local_rotation(v.x);
            break;
        case TrackChannel::Alpha:
            if (Color* tint = tint_of(o)) tint->a = v.x;
            break;
        case TrackChannel::Visible:
            o.set_active(v.x >= 0.5f);
            break;
        case TrackChannel::Sprite:
            break;
    }
}

}  // namespace

void Animator::add_state(std::string name, Clip clip) {
    states_.push_back({std::move(name), std::move(clip)});
}

// Adding a state does not check for duplicate names; the first one added under a name is the one
// found.
int Animator::find_state(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Animator::state_name(int state) const {
    static const std::string none;
    return state >= 0 ? states_[static_cast<std::size_t>(state)].name : none;
}

const std::string& Animator::current_state() const { return state_name(state_); }

void Animator::play(const std::string& state) {
    const int s = find_state(state);
    if (s < 0) {
        engine().log().content_error("animator on \"" + object().name + "\" has no state \"" +
                                     state + "\"");
        return;
    }
    // A finished clip is still the current state, so play() does not run it again, while restart()
    // does. A call made between enabling and the next update begins even the current state anew.
    if (s == state_ && !default_due_) return;
    begin(s);
}

void Animator::restart(const std::string& state) {
    const int s = find_state(state);
    if (s < 0) {
        play(state);  // reports it
        return;
    }
    begin(s);
}

void Animator::set_trigger(const std::string& trigger) {
    const bool known = std::any_of(transitions_.begin(), transitions_.end(),
                                   [&](const Transition& t) { return t.trigger == trigger; });
    if (!known) {
        engine().log().content_error("animator on \"" + object().name +
                                     "\" has no transition on trigger \"" + trigger + "\"");
        return;
    }
    if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end())
        triggers_.push_back(trigger);
}

void Animator::on_enable() {
    // The default state starts on the next update, once content has finished setting up.
    default_due_ = true;
    triggers_.clear();
}

void Animator::begin(int state) {
    // Must come first: leave() needs the old state_ to find its clip, and bind() must record the
    // pose after the old clip's changes are undone. state_ is then set before bind(), whose error
    // messages name the current state.
    leave();
    state_ = state;
    time_ = 0.0f;
    fresh_ = true;
    finished_ = false;
    default_due_ = false;
    ++generation_;
    const Clip& clip = states_[static_cast<std::size_t>(state)].clip;
    bindings_.assign(clip.tracks.size(), Binding{});
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) bind(clip.tracks[i], bindings_[i]);
}

void Animator::bind(const Track& track, Binding& b) {
    Log& log = engine().log();
    const std::string where =
        "animator on \"" + object().name + "\", state \"" + current_state() + "\": ";
    Object* o = &object();
    std::size_t from = 0;
    // For Head/Eyes the first round takes characters 0 to 3 and sets from to 5; the second takes
    // the rest and sets from to 10, past the end. An empty target skips the loop and keeps the
    // animator's own object.
    while (o && from < track.target.size()) {
        std::size_t slash = track.target.find('/', from);
        if (slash == std::string::npos) slash = track.target.size();
        o = o->child_named(track.target.substr(from, slash - from));
        from = slash + 1;
    }
    // The returns from here on leave the binding without a target, and apply_track() and leave()
    // pass over it, so one bad track does not stop the others.
    if (!o) {
        log.content_error(where + "no child \"" + track.target + "\"");
        return;
    }
    if (track.channel == TrackChannel::Visible && o == &object()) {
        log.content_error(where + "a blink cannot hide the animator's own object");
        return;
    }
    if ((track.channel == TrackChannel::Alpha && !tint_of(*o)) ||
        (track.channel == TrackChannel::Sprite && !picture_of(*o))) {
        log.content_error(where + "\"" + o->name + "\" has no picture to animate");
        return;
    }
    b.target = o->ref();
    if (track.channel == TrackChannel::Sprite) {
        b.start_sprite = b.written_sprite = *picture_of(*o);
    } else {
        b.start = b.written = read(track.channel, *o);
    }
    // The neutral key value: apply_track() adds only the change since applied, so the first step
    // must count from a factor of 1 or an offset of 0.
    b.applied = track.channel == TrackChannel::Scale ? Vec2{1, 1} : Vec2{0, 0};
}

void Animator::leave() {
    if (state_ < 0) return;
    const Clip& clip = states_[static_cast<std::size_t>(state_)].clip;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        Object* o = b.target.get();
        if (!o) continue;
        const TrackChannel c = clip.tracks[i].channel;
        if (c == TrackChannel::Sprite) {
            Sprite* s = picture_of(*o);
            if (s && *s == b.written_sprite) *s = b.start_sprite;
        } else if (read(c, *o) == b.written) {
            write(c, *o, b.start);
        }
    }
    bindings_.clear();
}

void Animator::apply(float t) {
    const Clip& clip = states_[static_cast<std::size_t>(state_)].clip;
    for (std::size_t i = 0; i < bindings_.size(); ++i) apply_track(clip.tracks[i], bindings_[i], t);
}

void Animator::apply_track(const Track& track, Binding& b, float t) {
    Object* o = b.target.get();
    if (!o || track.keys.empty()) return;
    const bool steps =
        track.channel == TrackChannel::Visible || track.channel == TrackChannel::Sprite;
    const Vec2 v = sample(track.keys, t, steps ? KeyEase::Step : track.ease, b.applied);
    Transform& tf = o->transform;
    switch (track.channel) {
        // With the object at y 5, a key value of 0.1 gives 5.1. If a tween then moves it to 6.1
        // and the key value drops to 0.04, y becomes 6.04: adding the difference keeps the tween's
        // part.
        case TrackChannel::Offset: {
            Vec3 p = tf.local_position();
            p.x += v.x - b.applied.x;
            p.y += v.y - b.applied.y;
            tf.set_local_position(p);
            b.written = p;
            break;
        }
        case TrackChannel::Scale: {
            Vec3 s = tf.local_scale();
            // Multiplied by the starting scale, so the steps add up to start times the factor:
            // from 2, a factor of 1.5 adds 2 * 0.5 and gives 3, and a return to 1 gives 2 again.
            s.x += b.start.x * (v.x - b.applied.x);
            s.y += b.start.y * (v.y - b.applied.y);
            tf.set_local_scale(s);
            b.written = s;
            break;
        }
        case TrackChannel::Rotation: {
            const float r = tf.local_rotation() + (v.x - b.applied.x);
            tf.set_local_rotation(r);
            b.written = {r, 0, 0};
            break;
        }
        case TrackChannel::Alpha:
            b.written = {v.x, 0, 0};
            write(track.channel, *o, b.written);
            break;
        case TrackChannel::Visible:
            // Stored as exactly 1 or 0, the form read() returns; with a raw key value such as 0.7
            // the comparison in leave() would fail.
            b.written = {v.x >= 0.5f ? 1.0f : 0.0f, 0, 0};
            write(track.channel, *o, b.written);
            break;
        case TrackChannel::Sprite: {
            Sprite* s = picture_of(*o);
            if (!s || track.sprites.empty()) break;
            const int last = static_cast<int>(track.sprites.size()) - 1;
            const int frame = std::clamp(static_cast<int>(v.x), 0, last);
            *s = track.sprites[static_cast<std::size_t>(frame)];
            b.written_sprite = *s;
            break;
        }
    }
    b.applied = v;
}

bool Animator::fire_events(float from, float to) {
    // The count rises with every begin(), so a handler that restarts the same state is noticed
    // too, which comparing state_ would miss.
    const int generation = generation_;
    const Clip& clip = states_[static_cast<std::size_t>(state_)].clip;
    const bool fresh = fresh_;
    // Cleared before the handlers run: a begin() inside one sets it for the new clip, and that
    // must survive.
    fresh_ = false;
    for (const ClipEvent& e : clip.events) {
        if (e.time > to || e.time < from || (e.time == from && !fresh)) continue;
        bool handled = false;
        for (Behaviour* b : object().get_all<Behaviour>())
            handled = b->fire_event(e.handler) || handled;
        if (!handled)
            engine().log().content_error("animation event \"" + e.handler + "\" of state \"" +
                                         current_state() + "\" on \"" + object().name +
                                         "\" has no handler");
        if (generation_ != generation || !active_and_enabled() || destroy_pending()) return false;
    }
    return true;
}

bool Animator::take_transition(const std::string& trigger) {
    for (const Transition& t : transitions_) {
        if (t.trigger != trigger || !(t.from.empty() || t.from == current_state())) continue;
        // A missing target state still counts as taken, so update() drops the trigger and the
        // error is not logged again at every tick.
        const int to = find_state(t.to);
        if (to < 0)
            play(t.to);  // reports it
        else
            begin(to);
        return true;
    }
    return false;
}

void Animator::update() {
    if (default_due_) {
        default_due_ = false;
        if (!default_state.empty())
            play(default_state);
        else if (!states_.empty())
            begin(0);
    }
    // Oldest first, and at most one is taken per update. This comes before the checks below, so a
    // trigger can also move on from a finished clip or at time scale 0.
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (!take_transition(triggers_[i])) continue;
        triggers_.erase(triggers_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    if (state_ < 0 || finished_) return;
    const float dt = engine().time().delta_time();
    if (dt <= 0.0f) return;  // time scale 0: held

    const Clip& clip = states_[static_cast<std::size_t>(state_)].clip;
    const float length = clip.duration();
    float to = time_ + dt;
    if (clip.loop && length > 0.0f) {
        // With a length of 1, time_ at 0.9 and a step of 0.25, the events in (0.9, 1] fire, then
        // those in [0, 0.15] of the next pass. A step longer than the clip fires whole passes in
        // turn.
        while (to >= length) {
            if (!fire_events(time_, length)) return;
            to -= length;
            time_ = 0.0f;
            fresh_ = true;
        }
        if (!fire_events(time_, to)) return;
        time_ = to;
        apply(time_);
        return;
    }
    // A clip of length 0 comes here even with loop set, since the while above could never end for
    // it; it applies its keys at 0 once and finishes.
    to = std::min(to, length);
    if (!fire_events(time_, to)) return;
    time_ = to;
    apply(time_);
    if (time_ < length) return;
    // Set before the transition, because begin() clears it; the other way round the next clip
    // would be stuck as finished.
    finished_ = true;
    take_transition("");
}

// Tracks name their targets by path, so the bindings hold the only object references to map.
void Animator::remap(const ObjectMap& m) {
    for (Binding& b : bindings_) m.remap(b.target);
}

}  // namespace nestling
