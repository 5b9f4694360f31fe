/*
 * Turns strings into textures on demand and keeps them for later frames. A lookup builds a key
 * from everything that shapes the pixels, returns the stored picture if there is one, and
 * otherwise picks a font, renders a surface and uploads it. Each lookup stamps the entry with the
 * current frame number, which end_frame advances and compares against when it drops old entries. A
 * returned pointer refers into the map and holds until its entry is dropped or release runs.
 */
#include "platform/sdl/text_cache.h"

namespace nestling {
TextCache::TextCache(SDL_Renderer* renderer, std::string font_file, Log& log)
    : renderer_(renderer), fonts_(std::move(font_file), log) {}

TextCache::~TextCache() { release(); }

void TextCache::release() {
    for (auto& [key, e] : texts_) SDL_DestroyTexture(e.picture.texture);
    texts_.clear();
}

void TextCache::end_frame() {
    ++frame_;
    // The sweep runs only on every 120th frame, so an unused text can outlive the limit. At frame
    // 240, a text last used in frame 119 goes (121 > 120), while one from frame 120 stays until
    // frame 360.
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

// A wrapped rendering is as wide as its wrap width, however short the text: a line that fits
// is rendered alone, as wide as its letters (a counter's "7%" in a 300-pixel box is a picture
// of 70 pixels, not 300). Drawing aligns either kind in the box the same way.
SDL_Surface* TextCache::render(TTF_Font* f, const std::string& text, SDL_Color colour,
                               int wrap_width) {
    int width = 0, height = 0;
    const bool one_line =
        text.find('\n') == std::string::npos &&
        (wrap_width <= 0 ||
         (TTF_SizeUTF8(f, text.c_str(), &width, &height) == 0 && width <= wrap_width));
    if (one_line) return TTF_RenderUTF8_Blended(f, text.c_str(), colour);
    return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), colour, static_cast<Uint32>(wrap_width));
}

const Picture* TextCache::get(const std::string& text, int pixel_size, SDL_Color colour,
                              int wrap_width, TextAlign align) {
    if (text.empty() || pixel_size < 1) return nullptr;
    // Alpha is forced to opaque before the key is made, so a fading text keeps using one texture.
    colour.a = 255;
    const Uint32 rgb = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
    Key key{text, pixel_size, rgb, wrap_width, static_cast<int>(align)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.last_used = frame_;
        return it->second.picture.texture ? &it->second.picture : nullptr;
    }
    TTF_Font* f = fonts_.for_text(text, pixel_size);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    Entry e;
    e.last_used = frame_;
    if (SDL_Surface* s = render(f, text, colour, wrap_width)) {
        e.picture.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.picture.width = s->w;
        e.picture.height = s->h;
        SDL_FreeSurface(s);
        if (e.picture.texture) {
            SDL_SetTextureBlendMode(e.picture.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.picture.texture, SDL_ScaleModeLinear);
        }
    }
    // A failed rendering is stored too, with a null texture: later lookups return nullptr at once
    // instead of rendering again each frame.
    auto& stored = texts_.emplace(std::move(key), e).first->second;
    return stored.picture.texture ? &stored.picture : nullptr;
}

}  // namespace nestling
