#pragma once
// The ironing surface, one on each cloth: the iron brings out the cloth's smooth look in its
// crumpled picture wherever it passes, while the finger holds it. Every physics step the iron
// (an object named "Iron") stays over the cloth's trigger area, the device buzzes for 30 ms,
// and if the pointer is held and the iron's middle is over a collider of the drawing layers,
// a brush step joins the iron's last pixel to its new one with a band of dabs 41 pixels wide.
// Each crumpled pixel under it (opaque, its colour not the smooth one's) takes the smooth
// look's pixel and counts; transparent pixels never change. Once more than 75 % of the pixels
// to iron are ironed, the whole cloth turns smooth and the controller's DressOut follows.
//
// The pixels to iron are counted on set-up by the same test the iron uses, so that every one
// of them can be ironed; a cloth with none completes at its first ironing contact, and a
// finished cloth answers the iron no more.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kit/drop_target.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite.h"
#include "scenes/painting/brush_coverage.h"

namespace nestling {

class Image;

class DrawablePressing : public DropTarget {
public:
    // The last surface set up; every cloth's bar is the same one.
    static inline Ref<DrawablePressing> instance;
    static constexpr int Pen_Width = 20;            // a dab covers 41 x 41 pixels
    static constexpr float kCompleteAbove = 75.0f;  // percent
    static constexpr int kVibrateMs = 30;

    // Set by content.
    Sprite defaultImage;                 // the crumpled look, with pixels
    std::vector<Sprite> referenceImage;  // smooth looks, with pixels; entry 0 unless changed
    Ref<Image> BarFill;                  // the progress bar's fill
    std::uint32_t Drawing_Layers = 1u;   // the layers hit-tested under the iron
    bool Reset_Canvas_On_Play = true;    // restore the crumpled look on set-up

    // State.
    std::function<void(Vec3)> current_brush;
    Sprite drawable_sprite;  // the cloth's own picture, painted into
    std::shared_ptr<PixelTexture> drawable_texture;
    std::shared_ptr<PixelTexture> referenceImageTexture;
    std::vector<Rgba8> referenceImageColorsArray, defaultImageColorsArray;
    std::vector<Rgba8> drawableImageColorsArray;  // the cloth at the last count
    int totalNumOfPixels = 0;                     // pixels to iron at the last count
    int count = 0;                                // pixels ironed since the last count
    float percentage = 0.0f;                      // 100 x count / totalNumOfPixels
    float Bar = 0.0f;                             // percentage / 75
    Vec2 previous_drag_position{};                // pixels; (0, 0) means none
    bool mouse_was_previously_held_down = false;
    // Set while a press began off the drawing layers; the iron paints whatever it was, so it is
    // the stroke's record only.
    bool no_drawing_on_current_drag = false;

    DrawablePressing();

    void awake() override;
    void on_destroy() override;

    // One brush step at a world point.
    void PenBrush(Vec3 world_point);
    void SetPenBrush();
    Vec2 WorldToPixelCoordinates(Vec3 world_point) const;
    // Counts the pixels still to iron (GetNumberOfPixelToChange counts them again).
    void GetPixel();
    void GetNumberOfPixelToChange() { GetPixel(); }
    // Irons towards referenceImage[index] from now on; an index outside the list changes nothing.
    void ChangePenPattern(int index);
    // Writes the crumpled look back.
    void ResetCanvas();
    // The whole cloth turns smooth, and the controller hears it is done.
    void SetReferenceImageComplete();

protected:
    void hit(Collider&) override {}
    void touching(Collider& iron) override;

private:
    void select_reference(int index);
    // The iron's rule for one pixel under the brush (the pixel at `index`).
    void iron_pixel(Rgba8& pixel, std::size_t index);
    bool to_iron(const Rgba8& pixel, std::size_t index) const;

    painting::BrushCoverage coverage_;
    bool complete_ = false;
};

}  // namespace nestling
