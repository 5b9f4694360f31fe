#pragma once
// Trigger contacts from one physics step to the next, and the events they send.
//
// A pair of colliders is in contact while their world shapes overlap, at least one of them is a
// trigger, both are of the same world (2D or 3D) and they sit on different objects. Each step:
//   begin  for a pair in contact now and not at the previous step (also when one of the two
//          was just switched on, activated or added over the other);
//   stay   for a pair in contact now and at the previous step (no stay on the begin step);
//   end    for a pair in contact at the previous step and not now: they parted, or one of them
//          was disabled, deactivated or destroyed (a pending destroy is enough). When a scene
//          is unloaded its contacts end silently.
// Order of sending: every end, then every begin, then every stay; within each, pairs in order of
// their older collider's registration, then the younger's; within a pair, the older collider's
// object first. On an object, each enabled behaviour in the order of its components, with the
// other collider as argument. A collider hears its events only while it takes part (see
// Collider), checked before every call, so a handler that disables or destroys a collider (its
// own or another's) stops the events still due to it in this step.
//
// Cost: a pair whose two colliders kept their shapes and trigger flags since the last step keeps
// its last answer without a new test; a step where nothing changed at all only turns its
// contacts into stays. A pair of colliders on objects without behaviours is not followed at
// all (nobody would hear its events), and such a "deaf" collider's shape is not even built
// while its reach (see Collider::reach) touches no heard collider it could pair with: a grid of
// touching patches that moves with a character costs a box each, not shapes, a sweep and
// tests. When one of the two objects of an unfollowed pair gets a behaviour, the pair's
// contact at the last step is found from both colliders' last shapes (the shapes they have now
// where the last step did not build them), so that what follows is a stay or an end as for any
// pair. (A partner gone in that same step is not found: the new behaviour hears no end of a
// contact it never heard begin.) The sweep runs along the axis on which the colliders are
// spread wider, so that a tall column or a wide row of them stays near linear. Stays reach only
// behaviours that handle them (see Behaviour::on_trigger_stay).
#include <cstdint>
#include <memory>
#include <vector>

namespace nestling {

class Collider;
class Object;
class Scene;
class WorldShape;

class Triggers {
public:
    // `present`: the colliders taking part; `shaped`: their world shapes are built this step
    // (else the step builds those it needs).
    void step(const std::vector<std::shared_ptr<Collider>>& present, const Scene* active_scene,
              bool shaped);

private:
    // What the sweep's inner loop reads of a collider, side by side: it meets each collider's
    // neighbours along the axis without reaching into the colliders themselves.
    struct Proxy {
        float min, max;  // along the sweep axis
        float lo, hi;    // along the other axis
        const Object* object;
        std::uint32_t index;  // into present
        bool trigger, heard, in_3d;
    };
    struct Pair {
        std::uint64_t older, younger;  // serials
        std::uint32_t older_index, younger_index;
    };
    // Holds both colliders so that neither goes away while its events are sent.
    struct Contact {
        std::uint64_t older, younger;
        std::shared_ptr<Collider> a, b;  // a is the older
        bool fresh;                      // began this step
    };
    // Notes which colliders changed since the last step; true when none did and the colliders
    // swept are the same ones.
    bool note_changes(const std::vector<std::shared_ptr<Collider>>& swept);
    // Adds the last step's contacts of colliders whose objects got their first behaviour since,
    // with partners that had none: pairs that were not followed.
    void follow_woken(const std::vector<std::shared_ptr<Collider>>& present);
    // The colliders whose pairs someone may hear, their shapes built: every heard one, and each
    // deaf one whose reach touches the bounds of the heard ones it could pair with.
    const std::vector<std::shared_ptr<Collider>>& heard_and_reached(
        const std::vector<std::shared_ptr<Collider>>& present);
    // What the last step saw of a collider that took part in it: its noted shape and trigger
    // flag, or, where that step did not need its shape, the ones it has now.
    const WorldShape& last_shape(Collider& c) const;
    bool last_trigger(const Collider& c) const;
    void find_pairs(const std::vector<std::shared_ptr<Collider>>& present);
    // Whether the pair was in contact after the last step.
    bool was_in_contact(std::uint64_t older, std::uint64_t younger) const;
    void update_contacts(const std::vector<std::shared_ptr<Collider>>& present);
    void send(const Scene* active_scene);

    // Scratch and state, reused from step to step: no allocation in steady state.
    std::vector<Proxy> proxies_;
    std::vector<Pair> pairs_;
    std::vector<Contact> contacts_, next_, ended_;
    std::vector<std::uint32_t> woken_;              // scratch of follow_woken, indices into present
    std::vector<std::shared_ptr<Collider>> swept_;  // scratch of heard_and_reached
    std::vector<std::uint64_t> last_present_;  // serials of the last step's colliders, in order
    std::uint64_t steps_ = 0;
};

}  // namespace nestling
