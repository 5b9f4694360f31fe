#pragma once
// The pieces of the feeding scene's content, built by feeding_content() in this order on one
// interface layer (canvas units, the screen's centre at 0, 0): the high chair with the baby, the
// cereal and milk panels, the snacks, the grid, the tissue box. The heads-up layer and the
// cleaning bar sit above it.
//
// The layout: the baby sits in the middle with its mouth at kMouth; its tray's top is at
// y -145. The grid stands on the right, where a side table takes its place for the cereal and
// the milk. The controller's tweens name local positions; each group of pieces sits under a
// holder placed (and for the feeding spoon and the milk, scaled) so that those positions land
// where the drawing wants them.
#include <string>

#include "platform/core/math.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/particle_system.h"
#include "platform/render/sprite.h"

namespace nestling {

class Assets;
class BabyFeeding;
struct UnicornBaby;
class Object;
class Scene;

namespace feeding {

inline constexpr Vec2 kBabyAt{0.0f, 36.0f};
inline constexpr float kBabyHeight = 440.0f;
inline constexpr Vec2 kMouth{0.0f, 46.0f};  // screen point
inline constexpr Vec2 kGridAt{470.0f, 23.0f};
// A child's wipe across the baby's face, as the hand "WipeHint" over it shows: kWipe either side
// of the face's middle, a stroke each way in kStrokeSeconds. The three smears lie kSmearGap
// apart; each smear's box and the tissue's are kWipeContact either side of their middle, so that
// every stroke (or one a fifth narrower) goes out past every smear and wipes each once.
inline constexpr float kWipe = 130.0f;
inline constexpr float kStrokeSeconds = 0.5f;
inline constexpr float kSmearGap = 60.0f;
inline constexpr float kWipeContact = 19.0f;
static_assert(0.8f * kWipe > kSmearGap + 2.0f * kWipeContact);
inline constexpr int kSceneOrder = 0;  // the pour streams are drawn at 1, over it
inline constexpr int kHudOrder = 50;

struct Builder {
    Scene& scene;
    Assets& art;
    BabyFeeding& feeding;
    Object& layer;  // the scene's interface layer

    // A picture that takes no taps, of `size` at `at` in `parent`.
    Object& decor(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                  Vec2 size) const;
    // An empty holder at `at`, scaled by `scale`.
    Object& holder(Object& parent, const std::string& name, Vec2 at, float scale = 1.0f) const;
    // A picture the player can take: it draws in an interface layer of its own (so that it can
    // be lifted above everything while held), at the scene's order.
    Object& movable(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                    Vec2 size) const;
};

// A stream poured from a spout: drops of `colour` leaving at `direction` (degrees from the
// pouring thing's own x axis, so it follows the tilt) and falling; it runs until stopped.
ParticleSettings pour_stream(Color colour, float direction);
// Something that pours, standing where it waits in `stand`: a movable picture tagged `tag`
// with its stream (child 0) at `spout` and its pointer (child 1) above it, shown by its
// animation ("take me"), which is off until its step begins.
Object& add_pourer(const Builder& b, Object& stand, const std::string& name, const char* tag,
                   const std::string& picture, Vec2 at, Vec2 size, Vec2 spout, float direction,
                   Color colour);
// The hint of a thing the player may take: it sways, and shows its pointer (the child named
// `pointer`). Its animation is switched on when its step begins.
Clip take_me(const std::string& pointer);

// The high chair and the baby in it, its smears and the drinking target at its mouth.
UnicornBaby add_baby(const Builder& b);
// The cereal panel: the bowl and its layers, the flour pack, the jug, the spoons.
void add_cereal_panel(const Builder& b);
// The milk panel: the feeding bottle in parts, its cap, the powder tin, the water bottle.
void add_milk_panel(const Builder& b);
// The five snacks, and the food grid with its hand.
void add_snacks_and_grid(const Builder& b);
// The tissue box, waiting off screen, with the cleaning bar on `hud`.
void add_tissue(const Builder& b, Object& hud, const UnicornBaby& baby);
// A side table on the right, for the panels' pieces to stand on.
void add_side_table(const Builder& b, Object& panel);

}  // namespace feeding
}  // namespace nestling
