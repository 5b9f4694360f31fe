#pragma once
// The stroke logic shared by the game's paintable pictures (the colour canvas and the pattern
// canvas): each tick, while the pointer is held over a collider of the paint layers, a brush
// step paints into the picture's own pixels, joined to the last painted pixel by a line; a
// press that begins off the picture paints nothing until it is released. Pressing the picture
// plays its brush sound and switches the other canvases off, so that one stroke never paints two
// pictures; releasing switches them on again. The kinds differ only in their pixel rule and pen.
//
// The picture is this object's sprite, writable (Sprite::pixels); content gives it and the
// unpainted picture (`defaultImage`, the same size), which the canvas keeps to reset to.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite.h"
#include "scenes/painting/brush_coverage.h"

namespace nestling::painting {

class PixelCanvas : public Behaviour {
public:
    // Set by content.
    std::uint32_t Drawing_Layers = 1u;  // the layers whose colliders count as paintable
    bool Reset_Canvas_On_Play = true;
    Sprite defaultImage;  // the unpainted picture, with pixels; empty: the sprite as it starts
    std::vector<Ref<Behaviour>> otherDrawables;
    Ref<AudioSource> BrushSound;  // the scene's brush sound; none plays nothing
    // The catalogue picture to paint, read when the canvas wakes if the sprite has no pixels
    // yet: a scene of many pictures decodes only those it shows.
    std::string picture_path;

    // State.
    std::function<void(Vec3)> current_brush;
    Sprite drawable_sprite;
    std::shared_ptr<PixelTexture> drawable_texture;
    Vec2 previous_drag_position{};  // pixels; (0, 0) means no stroke yet
    bool mouse_was_previously_held_down = false;
    bool no_drawing_on_current_drag = false;
    std::vector<Rgba8> defaultImageColorsArray;

    // Writes the unpainted picture back (its whole rectangle uploads once).
    void ResetCanvas();
    // One brush step at a world point.
    void PenBrush(Vec3 world_point);
    Vec2 WorldToPixelCoordinates(Vec3 world_point) const;

    void awake() override;
    void update() override;
    bool wants_pointer() const override { return true; }
    void on_pointer_down(const PointerEvent&) override;
    void on_pointer_up(const PointerEvent&) override;

protected:
    virtual int pen_width() const = 0;
    // Changes the covered pixels by this kind's rule.
    virtual void paint(const BrushCoverage& covered, PixelTexture& picture) = 0;
    // Hooks for the pattern canvas: the pointer is held at a world point (before the paint
    // test); a brush step was painted; a press began off the picture.
    virtual void pointer_held_at(Vec3) {}
    virtual void painted() {}
    virtual void press_began_off_picture() {}

private:
    // Whether the pointer, held at `world`, is over a paintable collider and not carrying
    // something else (a sticker dragged over the picture does not paint it).
    bool over_paint(Vec3 world);
    void switch_others(bool on);

    BrushCoverage coverage_;
};

}  // namespace nestling::painting
