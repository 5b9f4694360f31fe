#pragma once
// An animation controller: named states, each a Clip played on the animator's object and its
// children, with transitions taken on triggers. It runs in scaled time (time scale 0 holds it).
//
//   play(s)        switches to state s from its start, unless s is already the current state;
//   restart(s)     switches to s from its start in any case ("restart and play s");
//   set_trigger(t) takes a transition on t from the current state (or from any state) at the
//                  animator's next update; a trigger no transition takes yet stays set;
//   disabled       holds the pose where it is; enabling again starts the default state.
//
// Leaving a clip puts back what it changed (position, scale, turn, alpha, shown, picture) as it
// was when the clip started, unless something else has set that value meanwhile: a drag that
// put the object home keeps it there, a hint left half-pulsed goes back to its size.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/fx/animation_clip.h"

namespace nestling {

class Object;

// From state `from` ("" for any state) on `trigger` to state `to`. An empty trigger is taken
// when a clip that does not loop reaches its end.
struct Transition {
    std::string from;
    std::string trigger;
    std::string to;
};

class Animator : public Cloneable<Animator, Behaviour> {
public:
    // The first state added is the default unless default_state names another.
    void add_state(std::string name, Clip clip);
    void add_transition(Transition t) { transitions_.push_back(std::move(t)); }
    std::string default_state;

    // A state that does not exist is a content error and changes nothing.
    void play(const std::string& state);
    void restart(const std::string& state);
    // A trigger no transition names is a content error.
    void set_trigger(const std::string& trigger);

    // "" before any state has started.
    const std::string& current_state() const;
    float state_time() const { return time_; }         // seconds into the current pass
    bool state_finished() const { return finished_; }  // a clip that does not loop, at its end

    void on_enable() override;
    void update() override;
    void remap(const ObjectMap& m) override;

private:
    struct State {
        std::string name;
        Clip clip;
    };
    // One track's target while its clip plays: the value it had when the clip started, the
    // value this track last wrote (to tell whether anyone else has set it since), and for the
    // relative channels the key value applied so far.
    struct Binding {
        Ref<Object> target;
        Vec3 start{}, written{};
        Sprite start_sprite, written_sprite;
        Vec2 applied{};
    };

    int find_state(const std::string& name) const;
    void begin(int state);
    void leave();
    void bind(const Track& track, Binding& b);
    void apply(float t);
    void apply_track(const Track& track, Binding& b, float t);
    // Fires the events of the current clip with times in (from, to] (in [from, to] on a pass's
    // first advance). False when a handler switched the state or stopped the animator.
    bool fire_events(float from, float to);
    bool take_transition(const std::string& trigger);
    const std::string& state_name(int state) const;

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> triggers_;  // set and not yet taken
    std::vector<Binding> bindings_;      // parallel to the current clip's tracks
    int state_ = -1;
    int generation_ = 0;  // counts clip starts, so event handlers that switch state are seen
    float time_ = 0.0f;
    bool fresh_ = false;  // the current pass has not advanced yet
    bool finished_ = false;
    bool default_due_ = false;
};

}  // namespace nestling
