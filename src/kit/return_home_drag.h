#pragma once
// The return-home template, for tools (sponges, spoons, the iron, the scanner...): while held it
// follows the finger above everything, and on release it springs back to where it started. All
// its effects happen through drop targets while it is dragged.
//
//   start     home = the local position and the sorting order (of its sprite, or of its own
//             interface layer for an interface item)
//   press     offset; the press sound; the held order (400 for a sprite, 100 for an interface
//             layer); the object's tweens paused (a hint bob); the settings' hint hidden, pointer
//             tinted and area armed; pressed(); ActionDownEvent
//   drag      follow(pointer point + offset): by default world (x, y, 0), then local z 0; then
//             the settings' rail, if any
//   release   go_home(): the home local position; the home order; hint, pointer and area back;
//             released(); tweens resumed; ActionUpEvent
//
// A scene's class sets Settings in its constructor and overrides only the hooks it needs; what
// goes with the one item comes from whoever adds it:
//
//     class TowelDrag : public ReturnHomeDrag {  // follows low, along the tub
//     public:
//         TowelDrag() { settings.press_sound = "TowelSound"; }
//     protected:
//         void follow(Vec3 p) override { follow_flat({std::clamp(p.x, -2.0f, 3.0f), -1.0f, 0}); }
//     };
//     towel.add<TowelDrag>().settings.hint = towel.child(0)->ref();  // hidden while held
#include "kit/draggable.h"

namespace nestling {

class ReturnHomeDrag : public Draggable {
public:
    static constexpr int kHeldSpriteOrder = 400;
    static constexpr int kHeldInterfaceOrder = 100;

    Vec3 position{};       // home local position, taken on start
    int sortingOrder = 0;  // home sorting order, taken on start

    // A class with a start of its own calls this first.
    void start() override;
    void on_pointer_down(const PointerEvent& e) final;
    void on_drag(const PointerEvent& e) final;
    void on_pointer_up(const PointerEvent& e) final;

protected:
    // The class's own press extras (hide a hint, switch an animation off) and their undoing.
    virtual void pressed() {}
    virtual void released() {}
    // Moves the object for the pointer point plus offset. Classes with a clamp, a depth of their
    // own or a move event override it.
    virtual void follow(Vec3 target) { follow_flat(target); }
    // Where the object goes on release.
    virtual void go_home();

private:
    int held_order() const;
};

}  // namespace nestling
