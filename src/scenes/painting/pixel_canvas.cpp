/*
 * Turns a held pointer into brush steps on a picture's own pixels. awake settles which pixels are
 * painted and which are kept for a reset. update then checks each tick whether the pointer may
 * paint and calls current_brush, by default PenBrush, which hands the covered pixels to the kind's
 * paint. Two flags and the last pixel carry a drag from tick to tick, while the pointer events
 * handle the sound and the other canvases.
 */
#include "scenes/painting/pixel_canvas.h"

#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace nestling::painting {

void PixelCanvas::awake() {
    current_brush = [this](Vec3 p) { PenBrush(p); };
    if (auto* renderer = object().get<SpriteRenderer>()) {
        if (!renderer->sprite.pixels && !picture_path.empty()) {
            // The loaded picture takes over the renderer's pixels per unit, so it keeps the scale
            // content gave the sprite. If it has no pixels, the sprite stays as it was and the
            // error below is logged.
            Sprite painted = engine().services().assets().writable_picture(picture_path);
            painted.pixels_per_unit = renderer->sprite.pixels_per_unit;
            if (painted.pixels) renderer->sprite = painted;
        }
        drawable_sprite = renderer->sprite;
    }
    drawable_texture = drawable_sprite.pixels;
    if (!drawable_texture) {
        engine().log().content_error("canvas '" + object().name + "' has no writable picture");
        return;
    }
    defaultImageColorsArray =
        defaultImage.pixels ? defaultImage.pixels->pixels() : drawable_texture->pixels();
    if (Reset_Canvas_On_Play) ResetCanvas();
}

void PixelCanvas::ResetCanvas() {
    if (drawable_texture) drawable_texture->set_pixels(defaultImageColorsArray);
}

Vec2 PixelCanvas::WorldToPixelCoordinates(Vec3 world_point) const {
    return world_to_pixel(object().transform, drawable_sprite, world_point);
}

void PixelCanvas::PenBrush(Vec3 world_point) {
    if (!drawable_texture) return;
    const Vec2 p = WorldToPixelCoordinates(world_point);
    coverage_.stroke_step(previous_drag_position, p, pen_width());
    paint(coverage_, *drawable_texture);
    // Stored after painting, so the next step starts its line where this one ended.
    previous_drag_position = p;
    painted();
}

bool PixelCanvas::over_paint(Vec3 world) {
    const Object* carrier = engine().input().captured();
    if (carrier && carrier != &object()) return false;
    return engine().physics().collider_2d_at(world.xy(), Drawing_Layers) != nullptr;
}

void PixelCanvas::update() {
    Input& input = engine().input();
    const bool held = input.held();
    if (held) pointer_held_at(input.world_position());
    if (held && !no_drawing_on_current_drag) {
        const Vec3 world = input.world_position();
        if (over_paint(world)) {
            if (current_brush) current_brush(world);
        } else {
            // Off the picture the line is broken, so a drag that comes back does not join across
            // the gap.
            previous_drag_position = {};
            // Only the first tick of a press can block the drag. One that starts on the picture,
            // leaves and returns goes on painting; one that starts outside stays blocked until
            // release.
            if (!mouse_was_previously_held_down) {
                no_drawing_on_current_drag = true;
                press_began_off_picture();
            }
        }
    } else if (!held) {
        previous_drag_position = {};
        no_drawing_on_current_drag = false;
    }
    // Set last, because the test above needs the value from the tick before.
    mouse_was_previously_held_down = held;
}

void PixelCanvas::on_pointer_down(const PointerEvent&) {
    if (BrushSound) BrushSound->play();
    switch_others(false);
}

void PixelCanvas::on_pointer_up(const PointerEvent&) {
    if (BrushSound) BrushSound->stop();
    switch_others(true);
}

void PixelCanvas::switch_others(bool on) {
    for (const Ref<Behaviour>& other : otherDrawables)
        if (other && other.get() != this) other->set_enabled(on);
}

}  // namespace nestling::painting
