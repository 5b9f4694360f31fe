#pragma once
// Translucent plain rectangles for SDL's software renderer, where a blended fill takes a slow
// generic path (2 to 3 ns a pixel: the dimming behind a panel costs 2 to 3 ms a frame) while a
// picture without alpha copied with an alpha of its own is one of its fast blits (under half a
// nanosecond). A translucent fill is therefore a faded copy from a picture of its colour, kept
// while that colour is drawn.
#include <SDL.h>

#include <cstdint>
#include <map>

namespace nestling {

class TranslucentFills {
public:
    explicit TranslucentFills(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TranslucentFills();
    TranslucentFills(const TranslucentFills&) = delete;
    TranslucentFills& operator=(const TranslucentFills&) = delete;

    // Blends `colour` over `r` (output pixels); false when it cannot, and nothing was drawn.
    bool fill(const SDL_Rect& r, SDL_Color colour);

    // Frees the pictures of colours not drawn for a while: call once a frame.
    void end_frame();
    void release();

    static constexpr int kKeepFrames = 60;

private:
    struct Solid {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t last_used = 0;
    };

    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    std::map<Uint32, Solid> solids_;  // by colour (RGB)
};

}  // namespace nestling
