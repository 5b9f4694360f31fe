#pragma once
// The game's fonts by pixel size, and which one sets a text: a text in Devanagari (Hindi) is set
// in the Devanagari font beside the game's font (Andika has none) and shaped as that script,
// whose vowel signs and conjuncts need it; every other text in the game's font. Shared by the
// text cache and the test that lays every text out in its box.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace nestling {

class Log;

class Fonts {
public:
    Fonts(std::string font_file, Log& log);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font that sets `text` at `pixel_size`; nullptr when its file cannot be opened (a
    // warning, once per file).
    TTF_Font* for_text(const std::string& text, int pixel_size);

private:
    enum class Script { Latin, Devanagari };
    struct Face {
        std::string file;
        bool missing = false;
    };

    Face faces_[2];  // by Script
    Log& log_;
    std::map<std::pair<Script, int>, TTF_Font*> open_;
};

}  // namespace nestling
