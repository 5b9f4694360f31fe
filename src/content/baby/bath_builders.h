#pragma once
// The pieces of the bath scene's content, built by bath_content() in this order: the room (the
// tub, the baby and the tools, under one world object laid out in canvas units), then the
// interface layers (bars, the germ pop-up, the toy grid, buttons and panels).
#include <string>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace nestling {

class Assets;
class BabyBath;
class Object;
class Scene;

namespace bath {

// Draw orders of the room's sprites, back to front.
inline constexpr int kTubBackOrder = 1;
inline constexpr int kBabyOrder = 2;
inline constexpr int kTubFrontOrder = 10;
inline constexpr int kToolOrder = 15;
inline constexpr int kArrowOrder = 20;

// A child's rub across the baby, as the hand "Arrow" over it shows: kRub either side of its
// middle, a stroke each way in kStrokeSeconds. The drops overlay's strip and the working part
// of the shower and the towel are each kRubContact either side of their middle: together half
// the rub, so every stroke of it (or of a rub a little narrower) enters the strip once.
inline constexpr float kRub = 80.0f;
inline constexpr float kStrokeSeconds = 0.5f;
inline constexpr float kRubContact = kRub / 4.0f;

// Where the tub stands and the baby sits in it (canvas units, the screen's centre at 0, 0).
inline constexpr Vec2 kTubAt{0.0f, -162.0f};
inline constexpr Vec2 kBabyAt{0.0f, -66.0f};

struct Builder {
    Scene& scene;
    Assets& art;
    BabyBath& bath;

    // A picture at canvas-unit size for the room's sprites.
    Sprite picture(const std::string& path) const;
    // A sprite child of `parent` at `at` (canvas units) with the draw order `order`.
    Object& sprite(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                   int order) const;
};

// The baby in the tub: its animation states, the dirt, foam and drops overlays, the 38 foam
// patches under "soapmask" and the magnifier's "suit" areas. Returns the foam overlay, whose
// bubbles the shower rinses away.
Object& add_baby(const Builder& b, Object& room);
// The magnifier, the soap, the shower and the towel, waiting where their steps fetch them.
void add_tools(const Builder& b, Object& room, Object& foam);
// The eight toys floating in the tub, hidden until they are put in.
void add_floating_toys(const Builder& b, Object& room);
// The bars, the germ pop-up, the toy grid, Home, Next, the coin counter and the panels.
void add_interface(const Builder& b);

}  // namespace bath
}  // namespace nestling
