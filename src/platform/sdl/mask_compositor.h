#pragma once
// Draws a sprite cut by sprite masks, with nothing but the standard blend modes (the software
// renderer has no others). With m the masks' coverage (or 1 - m for "visible outside"), a the
// sprite's alpha and c its colour, the frame F becomes F * (1 - a m) + c a m, built in four
// scratch targets the size of the sprite's bounding box:
//   K  = m      masks' white silhouettes over black
//   Kc = 1 - m  masks' black silhouettes over white
//   S  = c a m  the sprite over black, then modulated by K
//   D  = 1 - a m  the sprite's black shadow over white (1 - a), modulated by K, plus Kc
// and the frame is modulated by D, then S is added.
//
// The targets grow to the largest box drawn since the last release() (a full-screen set would
// hold 16 MB for a few small patches of foam).
#include <SDL.h>

#include <functional>

namespace nestling {

class MaskCompositor {
public:
    explicit MaskCompositor(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~MaskCompositor();
    MaskCompositor(const MaskCompositor&) = delete;
    MaskCompositor& operator=(const MaskCompositor&) = delete;

    // False when the renderer cannot draw into textures; masked sprites are then drawn uncut.
    bool available();

    // `box` in output pixels; the frame is the renderer's current target, restored with
    // `frame_clip` afterwards. The callbacks draw into a target whose pixel (0, 0) is the
    // output pixel `origin` (the box's corner): draw_sprite(origin, shadow) draws the sprite in
    // its own colour, or in black with its own alpha; draw_masks(origin, grey) draws the masks'
    // silhouettes in that grey.
    void composite(const SDL_Rect& box, bool visible_inside, const SDL_Rect& frame_clip,
                   const std::function<void(SDL_Point origin, bool shadow)>& draw_sprite,
                   const std::function<void(SDL_Point origin, Uint8 grey)>& draw_masks);

    // Frees the targets (at a scene change: the next scene may draw no masks at all).
    void release();

private:
    enum { K, Kc, S, D, kTargets };
    bool ensure_targets(int width, int height);
    void begin(SDL_Texture* target, const SDL_Rect& area, Uint8 grey);
    void copy(SDL_Texture* t, SDL_BlendMode mode, const SDL_Rect& from, const SDL_Rect& to);

    SDL_Renderer* renderer_;
    SDL_Texture* targets_[kTargets] = {};
    int width_ = 0, height_ = 0;
};

}  // namespace nestling
