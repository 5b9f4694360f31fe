/*
 * Lays out a sheet of rendering samples: a camera, one canvas, then world sprites and interface
 * widgets. World samples are placed in world units and captioned through a conversion to canvas
 * units; the widgets are placed directly in canvas units, on the right of the screen. Small
 * helpers stack up: widget makes the rectangle, plain and label fill it, and button and bar
 * combine those. Most pictures are white shapes generated in code, so the tint given to each
 * object supplies its colour.
 */
#include "content/showcase/showcase.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/common/celebration_effect.h"
#include "content/common/ui.h"
#include "content/showcase/generated_pictures.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kTrack{0.85f, 0.82f, 0.8f, 1.0f};

// Canvas units (0, 0 at the bottom left of the screen) of a world point under the default view.
Vec2 canvas_of_world(Vec2 w) {
    // World (0, 0) lands in the middle of the screen, hence the half-screen shift. Moving or
    // zooming the camera would leave the captions behind, since nothing recomputes them.
    return {w.x * Canvas::kUnitsPerWorldUnit + Camera::kScreenWidth / 2,
            w.y * Canvas::kUnitsPerWorldUnit + Camera::kScreenHeight / 2};
}

Object& sprite(Scene& s, const std::string& name, const Sprite& picture, Vec2 at, Color colour,
               int order) {
    Object& o = s.create(name);
    o.transform.set_position({at.x, at.y, 0.0f});
    auto& r = o.add<SpriteRenderer>(picture, order);
    r.color = colour;
    return o;
}

// An interface object centred at `at` (canvas units from the parent's bottom left).
Object& widget(Scene& s, Object& parent, const std::string& name, Vec2 at, Vec2 size) {
    Object& o = s.create(name, &parent);
    o.transform.set_rect(size, {0.0f, 0.0f});
    o.transform.set_anchored_position({at.x, at.y, 0.0f});
    return o;
}

// Gives the image no picture, so its look comes from the rectangle, the colour and the corner
// radius alone.
Image& plain(Object& o, Color colour, float corner_radius = 0.0f) {
    auto& img = o.add<Image>();
    img.color = colour;
    img.corner_radius = corner_radius;
    return img;
}

// Returns the Text and not its object, so a caller can override the ink colour set here, as
// button() does with white.
Text& label(Scene& s, Object& parent, const std::string& name, Vec2 at, Vec2 size,
            std::string words, float font_size, TextAlign align = TextAlign::Center) {
    Object& o = widget(s, parent, name, at, size);
    auto& t = o.add<Text>(std::move(words), font_size);
    t.align = align;
    t.color = kInk;
    return t;
}

Object& button(Scene& s, Object& parent, const std::string& name, Vec2 at, const std::string& words,
               Color colour) {
    Object& o = widget(s, parent, name, at, {180.0f, 70.0f});
    plain(o, colour, 18.0f);
    o.add<Button>();
    // (90, 35) is half of the 180 by 70 button, which centres the caption. It is the button's
    // first child, and the tap listener in build_widgets finds it as child(0).
    label(s, o, name + " Label", {90.0f, 35.0f}, {170.0f, 60.0f}, words, 30.0f).color = {1, 1, 1,
                                                                                         1};
    return o;
}

// A half-full bar over its grey track; the track is `name` + "Back".
void bar(Scene& s, Object& canvas, const std::string& name, Vec2 at, Vec2 size, Color colour,
         FillMethod method) {
    // The track is created before the fill and has the same rectangle, so the fill covers it. At
    // 0.5, a bar 240 wide leaves 120 units of track in view.
    plain(widget(s, canvas, name + "Back", at, size), kTrack, 12.0f);
    auto& fill = plain(widget(s, canvas, name, at, size), colour, 12.0f);
    fill.fill_method = method;
    fill.set_fill_amount(0.5f);
}

void build_world_samples(Scene& s, Object& canvas) {
    // Each shape is drawn once and reused: the circle for both discs and the mask, the star for
    // both stars.
    const Sprite circle = generated_sprite(circle_picture(128));
    const Sprite star = generated_sprite(star_picture(128));
    const Sprite arrow = generated_sprite(arrow_picture(140, 90));
    // Captions take a world point; those of the two upper rows on the left sit 1.05 below their
    // samples, such as 1.95 under 3.0.
    auto caption = [&](const std::string& name, Vec2 world, const std::string& words) {
        label(s, canvas, name, canvas_of_world(world), {200.0f, 32.0f}, words, 24.0f);
    };

    // Sorting order beats hierarchy order: the first-made circle is drawn on top.
    sprite(s, "TopCircle", circle, {-6.9f, 3.0f}, {0.25f, 0.5f, 0.95f, 1.0f}, 5);
    // A 128 pixel circle is 1.28 world units wide and the centres are 0.8 apart, so the discs
    // overlap by 0.48. Without that overlap the sorting order would not show.
    sprite(s, "UnderCircle", circle, {-6.1f, 3.0f}, {1.0f, 0.6f, 0.2f, 1.0f}, 1);
    caption("SortingCaption", {-6.5f, 1.95f}, "sorting order");

    sprite(s, "Arrow", arrow, {-4.2f, 3.0f}, {0.3f, 0.75f, 0.4f, 1.0f}, 0);
    sprite(s, "MirroredArrow", arrow, {-2.4f, 3.0f}, {0.3f, 0.75f, 0.4f, 1.0f}, 0)
        .transform.set_local_scale({-1.0f, 1.0f, 1.0f});
    caption("MirrorCaption", {-3.3f, 1.95f}, "arrow, mirrored");

    // The star looks the same after every 72 degrees, so 30 gives a visible turn where 72 would
    // seem to do nothing.
    sprite(s, "RotatedStar", star, {-6.5f, 0.2f}, {0.95f, 0.75f, 0.1f, 1.0f}, 0)
        .transform.set_local_rotation(30.0f);
    caption("RotateCaption", {-6.5f, -0.85f}, "rotated 30");

    // Stored unclamped; drawn as (1, 0.5, 0) at full alpha.
    sprite(s, "ClampedStar", star, {-4.2f, 0.2f}, {2.0f, 0.5f, -1.0f, 1.5f}, 0);
    caption("ClampCaption", {-4.2f, -0.85f}, "colour clamped");

    // A round mask: the square shows only inside it, the bar only outside it.
    Object& mask = s.create("RoundMask");
    // Scaled by 1.1, the round mask is about 1.41 units across. The square behind it is 1.6 wide,
    // so its sides and corners are cut to the circle.
    mask.transform.set_position({-2.0f, 0.2f, 0.0f});
    mask.transform.set_local_scale({1.1f, 1.1f, 1.0f});
    mask.add<SpriteMask>(circle);
    sprite(s, "SquareInsideMask", generated_sprite(square_picture(160)), {-2.0f, 0.2f},
           {0.55f, 0.3f, 0.85f, 1.0f}, 2)
        .get<SpriteRenderer>()
        ->mask_interaction = MaskInteraction::VisibleInsideMask;
    Object& bar = sprite(s, "BarOutsideMask", generated_sprite(square_picture(160)), {-2.0f, 0.2f},
                         {0.2f, 0.7f, 0.75f, 1.0f}, 3);
    // The bar becomes 2.56 by 0.48 units, long enough to stick out about 0.58 on each side of the
    // mask. Its order of 3 is above the square's 2, so only the mask setting keeps it from
    // covering the square.
    bar.transform.set_local_scale({1.6f, 0.3f, 1.0f});
    bar.get<SpriteRenderer>()->mask_interaction = MaskInteraction::VisibleOutsideMask;
    caption("MaskCaption", {-2.0f, -0.85f}, "mask: in / out");

    // Particles: the six celebrations, side by side, playing from the start, with emoji art.
    for (int i = 0; i < kCelebrationCount; ++i) {
        Object& fx = s.create("Celebration" + std::to_string(i));
        // The effects stand 0.9 apart, from x -6.8 for the first to -2.3 for the sixth, with their
        // caption near the middle at -4.5.
        fx.transform.set_position({-6.8f + 0.9f * static_cast<float>(i), -3.2f, 0.0f});
        auto& ps = add_celebration(fx, kCelebrations[i]);
        ps.sorting_order = 4;
        ps.play_on_start = true;
    }

    // Emoji art with an animated clip: a baby that bobs and wiggles.
    Object& baby = sprite(s, "AnimatedBaby", s.engine().services().assets().picture("emoji/baby"),
                          {5.8f, 0.8f}, {1, 1, 1, 1}, 12);
    // The baby's order of 12 puts it in front of the canvas at 10; the other world samples, at 0
    // to 5, lie behind the canvas. Its white tint leaves the emoji's own colours unchanged.
    baby.add<Animator>().add_state("Idle", Clip{.tracks = {bob(0.25f, 1.2f), wiggle(8.0f, 1.6f)}});
    caption("AnimationCaption", {5.8f, -0.2f}, "emoji, animated");
    caption("ParticleCaption", {-4.5f, -4.3f}, "particles");
}

void build_widgets(Scene& s, Object& canvas) {
    const Sprite circle = generated_sprite(circle_picture(128));
    const Sprite star = generated_sprite(star_picture(128));
    label(s, canvas, "Title", {960.0f, 760.0f}, {600.0f, 60.0f}, "Showcase", 48.0f);

    auto& picture =
        widget(s, canvas, "StarImage", {710.0f, 650.0f}, {110.0f, 110.0f}).add<Image>(star);
    picture.color = {0.95f, 0.5f, 0.6f, 1.0f};
    plain(widget(s, canvas, "RoundedPanel", {830.0f, 650.0f}, {110.0f, 110.0f}),
          {0.3f, 0.7f, 0.7f, 1.0f}, 24.0f);

    bar(s, canvas, "HorizontalBar", {1040.0f, 690.0f}, {240.0f, 40.0f}, {0.35f, 0.75f, 0.35f, 1.0f},
        FillMethod::Horizontal);
    bar(s, canvas, "VerticalBar", {1225.0f, 600.0f}, {44.0f, 180.0f}, {0.9f, 0.45f, 0.3f, 1.0f},
        FillMethod::Vertical);

    // Built by hand because bar() makes images without a picture, and this one needs the circle to
    // be round. As there, the track comes first so that the fill lies over it.
    widget(s, canvas, "RadialBack", {1080.0f, 580.0f}, {120.0f, 120.0f}).add<Image>(circle).color =
        kTrack;
    auto& radial =
        widget(s, canvas, "RadialFill", {1080.0f, 580.0f}, {120.0f, 120.0f}).add<Image>(circle);
    radial.color = {0.3f, 0.55f, 0.95f, 1.0f};
    radial.fill_method = FillMethod::Radial360;
    radial.set_fill_amount(0.5f);

    // The three arrays are read with one index, so their entries must stay in step.
    const TextAlign aligns[3] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    const char* names[3] = {"TextLeft", "TextCenter", "TextRight"};
    const char* words[3] = {"left", "centre", "right"};
    for (int i = 0; i < 3; ++i) {
        // The rows fall at y 520, 465 and 410. Each text box is 10 units narrower than its
        // backing, so left and right aligned words keep 5 units from the edge.
        const Vec2 at{790.0f, 520.0f - 55.0f * static_cast<float>(i)};
        plain(widget(s, canvas, std::string(names[i]) + "Back", at, {260.0f, 46.0f}),
              {1.0f, 1.0f, 1.0f, 0.7f}, 8.0f);
        label(s, canvas, names[i], at, {250.0f, 46.0f}, words[i], 34.0f, aligns[i]);
    }

    Object& tap =
        button(s, canvas, "TapButton", {740.0f, 330.0f}, "Tap me", {0.95f, 0.55f, 0.25f, 1.0f});
    // The button runs copies of its listeners, so the count lives outside the lambda.
    tap.get<Button>()->add_listener([label = tap.child(0)->ref(), taps = std::make_shared<int>(0)] {
        // The count goes up only inside both checks, so it never runs ahead of the caption. The
        // first tap shows "Tapped 1".
        if (Object* o = label.get())
            if (auto* t = o->get<Text>()) t->text = "Tapped " + std::to_string(++*taps);
    });
    // Same colour as the tap button, so any difference on screen comes from the locked state.
    button(s, canvas, "LockedButton", {940.0f, 330.0f}, "Locked", {0.95f, 0.55f, 0.25f, 1.0f})
        .get<Button>()
        ->interactable = false;
    // Shown held down, as it looks under a finger.
    button(s, canvas, "HeldButton", {1140.0f, 330.0f}, "Held", {0.95f, 0.55f, 0.25f, 1.0f})
        .get<Button>()
        ->pressed = true;

    Object& view = widget(s, canvas, "ScrollView", {960.0f, 150.0f}, {560.0f, 140.0f});
    plain(view, {0.9f, 0.87f, 0.84f, 1.0f}, 16.0f);
    // Centred on the 560 wide view, the 1140 wide content reaches 290 units past each end as
    // placed here, which gives the view something to scroll.
    Object& content = widget(s, view, "ScrollContent", {280.0f, 70.0f}, {1140.0f, 110.0f});
    for (int i = 0; i < 9; ++i) {
        // Runs from 0 to 8/9 and blends the tiles from (0.4, 0.8, 0.9) to about (0.93, 0.44,
        // 0.46), so each tile can be told apart while scrolling. Tiles are 110 wide at steps of
        // 125, leaving gaps of 15 and the same margin at both ends of the content.
        const float hue = static_cast<float>(i) / 9.0f;
        plain(widget(s, content, "Tile" + std::to_string(i),
                     {70.0f + 125.0f * static_cast<float>(i), 55.0f}, {110.0f, 100.0f}),
              {0.4f + 0.6f * hue, 0.8f - 0.4f * hue, 0.9f - 0.5f * hue, 1.0f}, 14.0f);
    }
    // The tiles are children of this one object, so moving it carries all nine.
    view.add<ScrollView>().content = content.ref();
}

}  // namespace

void build_showcase(Scene& s) {
    Object& cam = s.create("Main Camera");
    cam.tag = "MainCamera";
    // The camera keeps its default position and zoom, which canvas_of_world depends on.
    cam.add<Camera>().background = {0.98f, 0.94f, 0.88f, 1.0f};

    // Order 10 draws the captions and widgets over the world samples, except the baby at 12.
    Object& canvas = ui::canvas(s, "Canvas", 10);

    build_world_samples(s, canvas);
    build_widgets(s, canvas);
}

}  // namespace nestling
