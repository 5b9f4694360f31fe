#pragma once
// The pieces of the kitchen's content, built by cooking_content() in this order: the room
// behind, mom in her chair, the table over her lap (world sprites under one object laid out in
// canvas units, the screen's centre at 0, 0), the fruit plate's panel on the table, then the
// dish grid and the heads-up layer on interface layers above.
//
// Mom sits on the left; the board stands in the middle of the table, the plate comes from the
// right and is brought before her for eating; the grid stands on the right.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/fx/particle_system.h"
#include "platform/render/sprite.h"

namespace nestling {

class Assets;
class CookingScene;
class Object;
class Scene;

namespace cooking {

// World sprites under the room are laid out in canvas units (the room is scaled 1/80) and
// drawn at the catalogue's 100 pixels to a world unit.
inline constexpr float kPixelsPerCanvasUnit = 100.0f / 80.0f;

// Draw orders, back to front. The knife is drawn at 5, 6, 7 while it cuts.
inline constexpr int kMomOrder = 0;  // her eyelids at 1
inline constexpr int kTableOrder = 2;
inline constexpr int kBoardOrder = 3;
inline constexpr int kFruitOrder = 4;
inline constexpr int kKnifeOrder = 7;
inline constexpr int kPlateOrder = 8;
inline constexpr int kPlaceOrder = 9;
inline constexpr int kArrowOrder = 20;
inline constexpr int kGridOrder = 30;
inline constexpr int kHudOrder = 50;
// A label printed on a thing the finger carries, which is drawn at 400 while it is held: the
// label stays above it (a carried thing passes over nothing else that is this high).
inline constexpr int kLabelOrder = 401;

// Mom's mouth, where she takes what she is given (canvas units).
inline constexpr Vec2 kMouth{-470.0f, 128.0f};
// The soup's panel stands right of the room's middle, so that its pot on the stove is clear of
// mom; its feeding spoon's bowl lies this far from the spoon's middle (canvas units).
inline constexpr Vec2 kSoupPanelAt{130.0f, 0.0f};
inline constexpr Vec2 kSoupSpoonBowl{-110.0f, -40.0f};

// A particle effect: a child of `parent` at `at` (in the parent's units) drawn at `order`;
// without pictures its particles are soft dots.
Object& add_effect(Object& parent, const std::string& name, Vec2 at, ParticleSettings s, int order,
                   std::vector<Sprite> pictures = {});

struct Builder {
    Scene& scene;
    Assets& art;
    CookingScene& kitchen;
    Object& room;  // world sprites in canvas units

    // A picture drawn in canvas units.
    Sprite picture(const std::string& path) const;
    // A sprite child of `parent` at `at` (in the parent's units) with the draw order `order`;
    // `canvas_units` draws its picture in canvas units, else at world size.
    Object& sprite(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                   int order, bool canvas_units = true) const;
    // An empty holder at `at` in `parent`, scaled by `scale`.
    Object& holder(Object& parent, const std::string& name, Vec2 at, float scale = 1.0f) const;
    // A pointing hand that bobs towards where it points (`points`, a unit step), also while its
    // parent moves (an animation, not a tween of its place); `world_units` says that `parent` is
    // laid out in world units rather than canvas units. Drawn over the stages' things.
    Object& hand(Object& parent, const std::string& name, const std::string& picture, Vec2 at,
                 Vec2 points, bool world_units) const;
    // A button on a thing in the room: an interface layer of its own at `at` in `parent` (each
    // of whose units is `parent_units` canvas units), drawn at `order`, showing `path` at `size`
    // canvas units. Its click is the caller's to bind.
    Object& button(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                   Vec2 size, float parent_units, int order) const;
};

// Mom in her chair behind the table (returned), and the mouth target "EatingColl".
Object& add_mom_at_table(const Builder& b);
// The fruit plate's panel: board, fruits with their slices and masks, guide lines, knife, plate
// with the slices' places, and its pointers.
void add_fruit_panel(const Builder& b);
// The small gas cooker of the warm milk and the soup (cooking_cooker.cpp): the stove that slides
// in, its flames (hidden), its top with a trigger area, its knob drawn turned on (hidden) and
// the clear sheet over the knob that takes the taps (its click is the stage's to bind), and
// where in the panel the knob's pointer goes.
struct Cooker {
    Object& stove;
    Object& fire;
    Object& top;
    Object& knob_on;
    Object& knob;
    Vec2 pointer_at;
};
// The cooker of a stage's panel, waiting off the right edge: once the stove is at `stove_here`,
// its burner lies under `pan_on_stove` (both in the panel).
Cooker add_cooker(const Builder& b, Object& panel, Vec3 stove_here, Vec3 pan_on_stove);
// The warm milk's panel: the stove with its knob and fire, the pan, the carton and the glass.
void add_milk_panel(const Builder& b);
// The sandwich's panel: the plates, the fillings, the bread and its sauce bottle, the sandwich
// that `mom` eats.
void add_sandwich_panel(const Builder& b, Object& mom);
// The juice's panel: the plate with the oranges, the knife, the juicer with its jug, the glass.
void add_juice_panel(const Builder& b);
// The soup's panel: the cooker, the pot and all that goes in it, the stirring spoon, the serving
// bowl and the spoon that feeds mom.
void add_soup_panel(const Builder& b);
// The dish grid on its layer, with its pointer.
void add_dish_grid(const Builder& b);

}  // namespace cooking
}  // namespace nestling
