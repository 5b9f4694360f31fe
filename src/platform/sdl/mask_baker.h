#pragma once
// A sprite cut by sprite masks, baked into a picture of the sprite's own pixels: its colours, and
// its alpha times the masks' coverage (or one minus it, for "visible outside"). The frame then
// draws that picture as a plain sprite, which the renderer's tint and alpha apply to as they
// would to the sprite: F becomes F (1 - a m) + c a m, with nothing but standard blending.
//
// A baked picture stays while its masks keep their place on the sprite (within a hundredth of a
// texture pixel): a baby whose foam patches breathe and wiggle with it costs one bake, not four
// passes a frame. A mask switched off, added or moved on the sprite bakes it again. The bake
// draws in a scratch target of the sprite's size and reads it back (a copy on the software
// renderer; a stall on a GPU, once per change).
#include <SDL.h>

#include <map>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/sdl/texture_cache.h"

namespace nestling {

class MaskBaker {
public:
    explicit MaskBaker(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~MaskBaker();
    MaskBaker(const MaskBaker&) = delete;
    MaskBaker& operator=(const MaskBaker&) = delete;

    // False when the renderer cannot draw into textures; masked sprites are then drawn uncut.
    bool available();

    // A mask as the sprite sees it: its white silhouette, its rectangle in its own local units
    // and the map from those to the sprite's texture pixels.
    struct Placement {
        const Picture* silhouette;
        Rect rect;
        Affine2 to_texture;
    };
    // The sprite `owner` draws, `sprite` cut by `masks`; `repainted` when the sprite's pixels
    // changed since its last frame. The frame is the renderer's target again afterwards, with
    // its clip rectangle `frame_clip`. No picture when it cannot be made; `fresh` when it was
    // baked by this call (its pixels changed in place).
    struct Baking {
        const Picture* picture = nullptr;
        bool fresh = false;
    };
    Baking baked(const void* owner, const Picture& sprite, bool visible_inside, bool repainted,
                 std::span<const Placement> masks, const SDL_Rect& frame_clip);

    // Frees the pictures (at a scene change).
    void release();

private:
    struct Baked {
        const Picture* sprite = nullptr;
        bool visible_inside = false;
        std::vector<Placement> masks;
        Picture picture;
    };
    static bool same_place(const Baked& b, const Picture& sprite, bool visible_inside,
                           std::span<const Placement> masks);
    bool bake(Baked& b, const Picture& sprite, bool visible_inside,
              std::span<const Placement> masks);
    void draw_silhouette(const Placement& m);

    SDL_Renderer* renderer_;
    std::map<const void*, Baked> baked_;
};

}  // namespace nestling
