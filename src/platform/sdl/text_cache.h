#pragma once
// Texts rendered by SDL2_ttf in the game's font, kept as textures keyed by string, pixel size,
// colour, wrap width and alignment. Rendering in the text's own colour (alpha is applied when
// drawn) spares the software renderer its slow colour-modulated blits. Entries unused for a
// while are dropped, so counters, fades and scale pops do not pile up textures.
//
// Each text is set in the font that has its script (fonts.h).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/widgets.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/texture_cache.h"

namespace nestling {

class Log;

class TextCache {
public:
    static constexpr int kKeepFrames = 120;  // drop a text not drawn for this many frames

    TextCache(SDL_Renderer* renderer, std::string font_file, Log& log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // nullptr for an empty string, or when the font is missing (logged once).
    // `wrap_width` in pixels; 0 breaks lines only at newlines.
    const Picture* get(const std::string& text, int pixel_size, SDL_Color colour, int wrap_width,
                       TextAlign align);

    void end_frame();
    void release();

private:
    using Key = std::tuple<std::string, int, Uint32, int, int>;
    struct Entry {
        Picture picture;
        std::uint64_t last_used = 0;
    };
    static SDL_Surface* render(TTF_Font* f, const std::string& text, SDL_Color colour,
                               int wrap_width);

    SDL_Renderer* renderer_;
    Fonts fonts_;
    std::map<Key, Entry> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace nestling
