/*
 * Picks one of two font files by a text's script and opens it once per pixel size; the opened
 * fonts stay owned here, so callers must not close them.
 */
#include "platform/sdl/fonts.h"

#include "platform/core/log.h"
#include "platform/sdl/bundled_files.h"

namespace nestling {
namespace {

// Whether the UTF-8 text has a letter of the Devanagari block, U+0900..U+097F: encoded as
// E0 A4 80..E0 A5 BF.
bool has_devanagari(const std::string& text) {
    // Comparing i + 1 keeps an empty text from wrapping an unsigned size() - 1.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead == 0xE0 && (next == 0xA4 || next == 0xA5)) return true;
    }
    return false;
}

}  // namespace

Fonts::Fonts(std::string font_file, Log& log)
    : faces_{{font_file, false}, {devanagari_font_beside(font_file), false}}, log_(log) {
    TTF_Init();
}

Fonts::~Fonts() {
    // Fonts must be closed while the library is still up, so before TTF_Quit.
    for (auto& [key, f] : open_) TTF_CloseFont(f);
    TTF_Quit();
}

TTF_Font* Fonts::for_text(const std::string& text, int pixel_size) {
    const Script script = has_devanagari(text) ? Script::Devanagari : Script::Latin;
    Face& face = faces_[static_cast<int>(script)];
    if (face.missing) return nullptr;
    if (auto it = open_.find({script, pixel_size}); it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(face.file.c_str(), pixel_size);
    if (!f) {
        // The flag covers the file at every size, so later calls return early without another
        // warning.
        face.missing = true;
        log_.warn("cannot open the font " + face.file + ": " + TTF_GetError() +
                  "; its texts are not drawn");
        return nullptr;
    }
    // Set once before caching: the font keeps its script for later calls.
    if (script == Script::Devanagari) TTF_SetFontScriptName(f, "Deva");
    open_.emplace(std::pair{script, pixel_size}, f);
    return f;
}

}  // namespace nestling
