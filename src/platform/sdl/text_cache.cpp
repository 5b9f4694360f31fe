#include "platform/sdl/text_cache.h"

#include "platform/core/log.h"
#include "platform/sdl/bundled_files.h"

namespace nestling {
namespace {

// Whether the UTF-8 text has a letter of the Devanagari block, U+0900..U+097F: encoded as
// E0 A4 80..E0 A5 BF.
bool has_devanagari(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead == 0xE0 && (next == 0xA4 || next == 0xA5)) return true;
    }
    return false;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string font_file, Log& log)
    : renderer_(renderer),
      faces_{{font_file, false}, {devanagari_font_beside(font_file), false}},
      log_(log) {
    TTF_Init();
}

TextCache::~TextCache() {
    release();
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

void TextCache::release() {
    for (auto& [key, e] : texts_) SDL_DestroyTexture(e.picture.texture);
    texts_.clear();
}

void TextCache::end_frame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.last_used > kKeepFrames) {
            SDL_DestroyTexture(it->second.picture.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

TTF_Font* TextCache::font(Script script, int pixel_size) {
    Face& face = faces_[static_cast<int>(script)];
    if (face.missing) return nullptr;
    if (auto it = fonts_.find({script, pixel_size}); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(face.file.c_str(), pixel_size);
    if (!f) {
        face.missing = true;
        log_.warn("cannot open the font " + face.file + ": " + TTF_GetError() +
                  "; its texts are not drawn");
        return nullptr;
    }
    if (script == Script::Devanagari) TTF_SetFontScriptName(f, "Deva");
    fonts_.emplace(std::pair{script, pixel_size}, f);
    return f;
}

const Picture* TextCache::get(const std::string& text, int pixel_size, SDL_Color colour,
                              int wrap_width, TextAlign align) {
    if (text.empty() || pixel_size < 1) return nullptr;
    colour.a = 255;
    const Uint32 rgb = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
    Key key{text, pixel_size, rgb, wrap_width, static_cast<int>(align)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.last_used = frame_;
        return it->second.picture.texture ? &it->second.picture : nullptr;
    }
    TTF_Font* f = font(has_devanagari(text) ? Script::Devanagari : Script::Latin, pixel_size);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    Entry e;
    e.last_used = frame_;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), colour,
                                                        static_cast<Uint32>(wrap_width))) {
        e.picture.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.picture.width = s->w;
        e.picture.height = s->h;
        SDL_FreeSurface(s);
        if (e.picture.texture) {
            SDL_SetTextureBlendMode(e.picture.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.picture.texture, SDL_ScaleModeLinear);
        }
    }
    auto& stored = texts_.emplace(std::move(key), e).first->second;
    return stored.picture.texture ? &stored.picture : nullptr;
}

}  // namespace nestling
