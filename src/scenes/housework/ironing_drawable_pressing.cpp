/*
 * Irons a cloth by painting the colours of a smooth reference picture over its own pixels. A count
 * of the pixels that differ is taken up front; while the held iron touches the cloth, the brush
 * replaces those under its path and the share done drives the bar. Once that share passes the
 * threshold, the rest is filled in at once and the scene is told to move on. The count, the
 * reference and the texture belong together, so a change of reference needs a new count.
 */
#include "scenes/housework/ironing_drawable_pressing.h"

#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/housework/ironing_scene.h"

namespace nestling {
namespace {

// Alpha is left out, so a pixel that differs from the reference in alpha alone counts as ironed.
bool same_colour(const Rgba8& a, const Rgba8& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

DrawablePressing::DrawablePressing() : DropTarget(Who().other_name("Iron")) {}

void DrawablePressing::awake() {
    instance = ref<DrawablePressing>();
    SetPenBrush();
    count = 0;
    if (auto* sprite = object().get<SpriteRenderer>()) drawable_sprite = sprite->sprite;
    drawable_texture = drawable_sprite.pixels;
    if (!drawable_texture)
        engine().log().content_error("the cloth \"" + object().name + "\" has no pixels to iron");
    select_reference(0);
    if (defaultImage.pixels) defaultImageColorsArray = defaultImage.pixels->pixels();
    // The reset comes before GetPixel, so that the total is counted on the creased cloth as it
    // will be ironed.
    if (Reset_Canvas_On_Play) ResetCanvas();
    GetPixel();
}

void DrawablePressing::on_destroy() {
    // Clears the shared instance just when it still points here, so a cloth that has since taken
    // the place keeps it.
    if (instance.get() == this) instance.reset();
}

void DrawablePressing::SetPenBrush() {
    current_brush = [this](Vec3 world_point) { PenBrush(world_point); };
}

void DrawablePressing::select_reference(int index) {
    const bool listed = index >= 0 && index < static_cast<int>(referenceImage.size());
    // An index outside the list leaves the reference empty. No pixel then needs ironing, and
    // GetPixel sets the percentage to 100.
    referenceImageTexture =
        listed ? referenceImage[static_cast<std::size_t>(index)].pixels : nullptr;
    referenceImageColorsArray.clear();
    if (referenceImageTexture) referenceImageColorsArray = referenceImageTexture->pixels();
}

void DrawablePressing::ChangePenPattern(int index) {
    if (index < 0 || index >= static_cast<int>(referenceImage.size())) return;
    select_reference(index);
    GetPixel();
}

void DrawablePressing::ResetCanvas() {
    if (drawable_texture) drawable_texture->set_pixels(defaultImageColorsArray);
}

// A pixel needs ironing if it is not fully transparent, has a counterpart in the reference and
// differs from it in colour. Once painted it matches, so going over it again does not count it
// twice.
bool DrawablePressing::to_iron(const Rgba8& pixel, std::size_t index) const {
    return pixel.a != 0 && index < referenceImageColorsArray.size() &&
           !same_colour(pixel, referenceImageColorsArray[index]);
}

void DrawablePressing::GetPixel() {
    totalNumOfPixels = 0;
    count = 0;
    percentage = 0;
    drawableImageColorsArray.clear();
    if (drawable_texture) drawableImageColorsArray = drawable_texture->pixels();
    for (std::size_t i = 0; i < drawableImageColorsArray.size(); ++i)
        if (to_iron(drawableImageColorsArray[i], i)) ++totalNumOfPixels;
    // Nothing to iron is all ironed: the first contact finishes the cloth.
    if (totalNumOfPixels == 0) percentage = 100.0f;
}

void DrawablePressing::touching(Collider& iron) {
    if (complete_) return;
    engine().log().info("Coming on shirt");
    engine().services().device().vibrate_ms(kVibrateMs);
    const bool held = engine().input().held();
    if (held) {
        const Vec3 at = iron.object().transform.position();
        // The iron can touch the cloth with its edge while its own position is still outside, so
        // the brush works only if a collider on the drawing layers lies under that position.
        if (engine().physics().collider_2d_at(at.xy(), Drawing_Layers)) {
            current_brush(at);
        } else {
            // Drops the last point, so that the next stroke is not joined to the place where this
            // one broke off.
            previous_drag_position = {};
            if (!mouse_was_previously_held_down) no_drawing_on_current_drag = true;
        }
    } else {
        previous_drag_position = {};
        no_drawing_on_current_drag = false;
    }
    mouse_was_previously_held_down = held;
    // Stands outside the held branch and after the brush: the contact that crosses the threshold
    // also finishes the cloth, and one with nothing to iron finishes even if the input is not
    // held.
    if (percentage > kCompleteAbove) SetReferenceImageComplete();
}

Vec2 DrawablePressing::WorldToPixelCoordinates(Vec3 world_point) const {
    return painting::world_to_pixel(object().transform, drawable_sprite, world_point);
}

void DrawablePressing::PenBrush(Vec3 world_point) {
    const Vec2 p = WorldToPixelCoordinates(world_point);
    if (drawable_texture) {
        coverage_.stroke_step(previous_drag_position, p, Pen_Width);
        coverage_.apply(*drawable_texture,
                        [this](Rgba8& pixel, std::size_t index) { iron_pixel(pixel, index); });
    }
    // Stored after the stroke, so the next contact continues from this point.
    previous_drag_position = p;
}

void DrawablePressing::iron_pixel(Rgba8& pixel, std::size_t index) {
    if (!to_iron(pixel, index)) return;
    ++count;
    // With 200 pixels to iron, the 50th gives 25 percent. The total is tested first to avoid
    // dividing by zero.
    percentage = totalNumOfPixels > 0
                     ? 100.0f * static_cast<float>(count) / static_cast<float>(totalNumOfPixels)
                     : 100.0f;
    pixel = referenceImageColorsArray[index];
    // Measured against the threshold and not against 100, so the bar is full just as the cloth is
    // about to count as done.
    Bar = percentage / kCompleteAbove;
    set_fill(BarFill, Bar);
}

void DrawablePressing::SetReferenceImageComplete() {
    // Fills in the pixels the brush has missed, since the threshold can be passed before every one
    // is painted.
    if (drawable_texture && !referenceImageColorsArray.empty())
        drawable_texture->set_pixels(referenceImageColorsArray);
    // A smooth cloth answers the iron no more, wherever it lies.
    complete_ = true;
    // Switched off along with complete_ before DressOut is called, so a further contact cannot
    // send the cloth out twice.
    if (auto* area = object().get<Collider>()) area->set_enabled(false);
    if (IronScene* scene = IronScene::instance.get()) scene->DressOut();
}

}  // namespace nestling
