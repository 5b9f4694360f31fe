#pragma once
// Draws a sprite cut by sprite masks, with nothing but the standard blend modes (the software
// renderer has no others). With m the masks' coverage (or 1 - m for "visible outside"), a the
// sprite's alpha and c its colour, the frame F becomes F * (1 - a m) + c a m, built in four
// scratch targets over the sprite's bounding box only:
//   K  = m      masks' white silhouettes over black
//   Kc = 1 - m  masks' black silhouettes over white
//   S  = c a m  the sprite over black, then modulated by K
//   D  = 1 - a m  the sprite's black shadow over white (1 - a), modulated by K, plus Kc
// and the frame is modulated by D, then S is added.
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
    // `frame_clip` afterwards. draw_sprite(shadow) draws the sprite in its own colour, or in
    // black with its own alpha; draw_masks(grey) draws the masks' silhouettes in that grey.
    void composite(const SDL_Rect& box, bool visible_inside, const SDL_Rect& frame_clip,
                   const std::function<void(bool shadow)>& draw_sprite,
                   const std::function<void(Uint8 grey)>& draw_masks);

private:
    enum { K, Kc, S, D, kTargets };
    bool ensure_targets(int width, int height);
    void begin(SDL_Texture* target, const SDL_Rect& box, Uint8 grey);
    void copy(SDL_Texture* t, SDL_BlendMode mode, const SDL_Rect& box);

    SDL_Renderer* renderer_;
    SDL_Texture* targets_[kTargets] = {};
    int width_ = 0, height_ = 0;
};

}  // namespace nestling
