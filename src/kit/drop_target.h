#pragma once
// The drop-target pattern: a behaviour on an object with a 2D (or 3D) trigger area. When
// another collider begins to overlap it, the target first tests who is involved (its own
// object's name, the other object's name or tag) and, only if the test passes, applies one unit
// of its effect: fade a patch, switch the touched patch's collider off so it counts once, fill a
// bar, count, play a sound, vibrate. Reaching the step's goal, it ends the step (see disarm())
// and calls the controller's next step.
//
// Targets sit either on the target and test the tool's name, or on the tool and test the
// touched object's tag:
//
//     class TowelCollider : public DropTarget {
//     public:
//         TowelCollider() : DropTarget(Who().own_name("towel").other_tag("Shower")) {}
//     protected:
//         void hit(Collider& drops) override {
//             drops.object().get<SpriteRenderer>()->color.a -= 0.08f;  // a fade step
//         }
//     };
//
// The same test guards the overlap-continues and overlap-ends hooks, for the few targets that
// react to them.
#include <string>
#include <utility>

#include "platform/core/behaviour.h"

namespace nestling {

class Object;

class DropTarget : public Behaviour {
public:
    // Who the target answers; a part left unset matches anything.
    class Who {
    public:
        // The name of the target's own object.
        Who& own_name(std::string name) {
            own_name_ = std::move(name);
            return *this;
        }
        // The name, or the tag, of the other object.
        Who& other_name(std::string name) {
            other_name_ = std::move(name);
            return *this;
        }
        Who& other_tag(std::string tag) {
            other_tag_ = std::move(tag);
            return *this;
        }

        bool matches(const Object& own, const Object& other) const;

    private:
        std::string own_name_, other_name_, other_tag_;
    };

    explicit DropTarget(Who who = {}) : who_(std::move(who)) {}

    void on_trigger_enter(Collider& other) final;
    void on_trigger_stay(Collider& other) final;
    void on_trigger_exit(Collider& other) final;

protected:
    // Whether this overlap concerns the target. By default the Who; classes with tests of
    // another kind (a name that contains a word) override it.
    virtual bool answers(const Object& other) const;
    // One unit of effect, when an overlap begins.
    virtual void hit(Collider& other) = 0;
    // For targets that act while the overlap lasts (every physics step) or when it ends.
    virtual void touching(Collider&) {}
    virtual void left(Collider&) {}

private:
    Who who_;
};

}  // namespace nestling
