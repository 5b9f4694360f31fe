#pragma once
// What the spa and the hair spa share: the spa room, a world root laid out in canvas units for
// the mother and the tools, the tools' holders and hints, the step bar and the sounds.
#include <string>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"

namespace nestling {

class Assets;
class AudioSource;
class Image;
class Object;
class Scene;

namespace spa {

// The room's sprites are drawn at the catalogue's size of 1.25 pixels to a canvas unit: the
// spa's drawings are baked so that one unit of a drawing is one canvas unit.
inline constexpr float kPixelsPerCanvasUnit = 100.0f / 80.0f;

// Draw orders, back to front. The mother and what lies on her draw below 0, so that a tool
// put down at order 0 at the end of its step passes over her on its way back to the shelf. A
// held tool draws at 100 (SpaToolDrag::kHeldOrder), what it shows while held just under or at it.
inline constexpr int kWallOrder = -40;  // fixtures on the wall, behind all in the room
inline constexpr int kBedOrder = -30;
inline constexpr int kMomOrder = -28;  // her pictures take a few orders above this
inline constexpr int kFoamOrder = -20;
inline constexpr int kWaterOrder = -18;
inline constexpr int kToolOrder = 20;
inline constexpr int kHintOrder = 30;
inline constexpr int kInUseOrder = 100;
inline constexpr int kHudOrder = 50;

struct Room {
    Scene& scene;
    Assets& art;
    Object& root;  // scaled 1/80: its children are placed in canvas units

    // A picture at canvas-unit size.
    Sprite picture(const std::string& path) const;
    // A sprite child of `parent` at `at` with the draw order `order`.
    Object& sprite(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                   int order, float scale = 1.0f) const;
};

// The spa's backdrop (candles, plants, the shelf) and the room root.
Room add_spa_room(Scene& scene);

// An invisible holder under the room for a tool that rests at `home` and parks at `parked`,
// local in the holder: the holder goes where `parked` falls on `home`.
Object& add_holder(const Room& room, const std::string& name, Vec2 home, Vec3 parked);

// A hand by a tool, bobbing ("take me"): the tool's child 0, hidden until its step shows it.
Object& add_hint(const Room& room, Object& tool, Vec2 at, float scale = 1.0f);

// A hand over the place to rub, swaying as a child rubs: `reach` canvas units either side of
// `over` (a point of the room), a stroke each way in `stroke_seconds` (a child's pace, or
// slower for a long glide along her). It is a child of the tool's hint, so it shows while the
// step waits for its tool and hides while the tool is held.
inline constexpr float kStrokeSeconds = 0.5f;
Object& add_rub_hand(const Room& room, Object& hint, Vec2 over, float reach,
                     float stroke_seconds = kStrokeSeconds);

// The step bar at the top of the screen: its frame, hidden until a step shows it, and its fill.
struct StepBar {
    Ref<Object> frame;
    Ref<Image> fill;
};
StepBar add_step_bar(const Room& room, Object& hud, const std::string& icon);

// A scene object named `name` that carries the sound `clip`.
Ref<AudioSource> add_sound(Scene& scene, const std::string& name, const std::string& clip,
                           bool looping = false);

}  // namespace spa
}  // namespace nestling
