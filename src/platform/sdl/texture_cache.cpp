#include "platform/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "platform/core/log.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite.h"

namespace nestling {
namespace {

constexpr int kSoftDotSize = 64;

// Pictures decode on worker threads; a page without threads decodes each one when it is first
// drawn.
#ifdef __EMSCRIPTEN__
constexpr std::launch kDecoding = std::launch::deferred;
#else
constexpr std::launch kDecoding = std::launch::async;
#endif

void destroy(Picture& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    p = {};
}

// Makes every pixel white, keeping its alpha. The surface must be RGBA32.
void whiten(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
    }
}

// Whether every pixel is fully opaque.
bool all_opaque(SDL_Surface* s) {
    const SDL_PixelFormat& f = *s->format;
    if (SDL_HasColorKey(s)) return false;
    if (f.Amask == 0) return f.palette == nullptr;  // a palette may carry alpha
    if (f.BytesPerPixel != 4) return false;
    for (int y = 0; y < s->h; ++y) {
        const Uint8* bytes =
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        const auto* row = reinterpret_cast<const Uint32*>(bytes);
        Uint32 all = f.Amask;
        for (int x = 0; x < s->w; ++x) all &= row[x];
        if (all != f.Amask) return false;
    }
    return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, PictureResolver resolve, Log& log)
    : renderer_(renderer), resolve_(std::move(resolve)), log_(log) {
    IMG_Init(IMG_INIT_PNG);  // once, here: the decoding threads must not race to do it
}

TextureCache::~TextureCache() {
    release();
    destroy(soft_dot_);
    for (auto& [key, d] : decoding_) SDL_FreeSurface(d.get().surface);
}

void TextureCache::release_writable() {
    for (auto* m : {&writable_, &writable_silhouettes_})
        for (auto& [key, w] : *m) destroy(w.picture);
    writable_.clear();
    writable_silhouettes_.clear();
}

void TextureCache::release() {
    auto release_all = [](auto& m) {
        for (auto& [key, c] : m) destroy(c.picture);
        m.clear();
    };
    release_all(by_path_);
    release_all(silhouettes_);
    release_all(ellipses_);
    release_writable();
}

void TextureCache::next_scene(std::span<const Use> kept) {
    ++scene_;
    std::set<std::pair<std::string, bool>> named;
    for (const Use& u : kept) {
        if (u.sprite->pixels || u.sprite->path.empty()) continue;
        named.emplace(u.sprite->path, u.silhouette);
        auto& table = u.silhouette ? silhouettes_ : by_path_;
        if (auto it = table.find(u.sprite->path); it != table.end()) it->second.drawn_in = scene_;
    }
    // Pictures decoded ahead and never drawn (an option the child did not pick) go as well,
    // once their decoding is over.
    for (auto it = decoding_.begin(); it != decoding_.end();) {
        const std::future_status status = it->second.wait_for(std::chrono::seconds(0));
        if (named.contains(it->first) || status == std::future_status::timeout) {
            ++it;
            continue;
        }
        // A decoding put off until drawing (kDecoding) has made no surface yet.
        if (status == std::future_status::ready) SDL_FreeSurface(it->second.get().surface);
        it = decoding_.erase(it);
    }
    auto release_before = [](auto& m, int scene) {
        for (auto it = m.begin(); it != m.end();) {
            if (it->second.drawn_in >= scene) {
                ++it;
                continue;
            }
            destroy(it->second.picture);
            it = m.erase(it);
        }
    };
    release_before(by_path_, scene_);
    release_before(silhouettes_, scene_);
    // Corner pieces are named by no sprite and are small: those the last scene drew stay.
    release_before(ellipses_, scene_ - 1);
    release_writable();
}

Picture TextureCache::make_texture(SDL_Surface* surface) {
    Picture p;
    p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!p.texture) {
        log_.warn(std::string("cannot make a texture: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    p.width = surface->w;
    p.height = surface->h;
    return p;
}

TextureCache::Decoded TextureCache::decode(const std::string& file, bool white) {
    Decoded d;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        d.error = "from " + file + ": " + IMG_GetError();
        return d;
    }
    d.opaque = !white && all_opaque(loaded);
    const Uint32 format = white ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB888;
    if ((white || d.opaque) && loaded->format->format != format) {
        d.surface = SDL_ConvertSurfaceFormat(loaded, format, 0);
        SDL_FreeSurface(loaded);
        if (!d.surface) d.error = SDL_GetError();
    } else {
        d.surface = loaded;
    }
    if (white && d.surface) whiten(d.surface);
    return d;
}

Picture TextureCache::texture_from(const std::string& path, Decoded d) {
    if (!d.surface) {
        log_.warn("cannot load picture \"" + path + "\" " + d.error);
        return {};
    }
    Picture p = make_texture(d.surface);
    p.opaque = d.opaque;
    SDL_FreeSurface(d.surface);
    return p;
}

Picture TextureCache::load(const std::string& path, bool white) {
    if (auto it = decoding_.find({path, white}); it != decoding_.end()) {
        Decoded d = it->second.get();
        decoding_.erase(it);
        return texture_from(path, std::move(d));
    }
    const std::string file = resolve_ ? resolve_(path) : std::string();
    if (file.empty()) {
        log_.warn("no picture for \"" + path + "\"");
        return {};
    }
    return texture_from(path, decode(file, white));
}

void TextureCache::request(const Sprite& sprite, bool white) {
    if (sprite.pixels || sprite.path.empty()) return;
    const auto& table = white ? silhouettes_ : by_path_;
    if (table.contains(sprite.path) || decoding_.contains({sprite.path, white})) return;
    const std::string file = resolve_ ? resolve_(sprite.path) : std::string();
    if (file.empty()) return;  // drawing it will say so
    decoding_.emplace(std::pair{sprite.path, white}, std::async(kDecoding, [file, white] {
                          Decoded d = decode(file, white);
                          // SDL keeps an error buffer per thread it has seen: free this one's
                          // before the worker ends, or every decoding thread leaks it.
                          if constexpr (kDecoding == std::launch::async) SDL_TLSCleanup();
                          return d;
                      }));
}

bool TextureCache::decoding() const {
    for (const auto& [key, d] : decoding_)
        if (d.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return true;
    return false;
}

const Picture* TextureCache::writable(const std::shared_ptr<PixelTexture>& pixels, bool white) {
    auto& table = white ? writable_silhouettes_ : writable_;
    Writable& w = table[pixels.get()];
    if (w.source.lock() != pixels) {  // new, or a new picture at a freed one's address
        destroy(w.picture);
        w.source = pixels;
    }
    const int width = pixels->width(), height = pixels->height();
    if (width == 0 || height == 0) return nullptr;
    const void* data = pixels->pixels().data();
    const int pitch = width * 4;
    if (white) {
        if (!w.picture.texture) {
            SDL_Surface* s =
                SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
            if (!s) return nullptr;
            for (int y = 0; y < height; ++y)
                std::copy_n(
                    static_cast<const Uint8*>(data) + static_cast<std::ptrdiff_t>(y) * pitch, pitch,
                    static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
            whiten(s);
            w.picture = make_texture(s);
            w.picture.bottom_up = true;
            SDL_FreeSurface(s);
        }
        return w.picture.texture ? &w.picture : nullptr;
    }
    // Texture rows follow the picture's rows (the bottom row first); drawing flips them.
    if (!w.picture.texture) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!t) {
            log_.warn(std::string("cannot make a writable texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        w.picture = {t, width, height, true};
        SDL_UpdateTexture(t, nullptr, data, pitch);
        pixels->clear_changed();
    }
    const PixelRect c = pixels->changed();
    if (!c.empty()) {
        const SDL_Rect r{c.x, c.y, c.w, c.h};
        SDL_UpdateTexture(
            w.picture.texture, &r,
            static_cast<const Uint8*>(data) + static_cast<std::ptrdiff_t>(c.y) * pitch + c.x * 4,
            pitch);
        pixels->clear_changed();
    }
    return &w.picture;
}

const Picture* TextureCache::by_path(std::map<std::string, Cached>& table, const std::string& path,
                                     bool white) {
    if (path.empty()) return nullptr;
    auto it = table.find(path);
    if (it == table.end()) it = table.emplace(path, Cached{load(path, white), scene_}).first;
    it->second.drawn_in = scene_;
    return it->second.picture.texture ? &it->second.picture : nullptr;
}

const Picture* TextureCache::picture(const Sprite& sprite) {
    return sprite.pixels ? writable(sprite.pixels, false) : by_path(by_path_, sprite.path, false);
}

const Picture* TextureCache::uploaded(const Sprite& sprite) const {
    if (!sprite.pixels) return nullptr;
    const auto it = writable_.find(sprite.pixels.get());
    if (it == writable_.end() || it->second.source.lock() != sprite.pixels) return nullptr;
    return it->second.picture.texture ? &it->second.picture : nullptr;
}

const Picture* TextureCache::silhouette(const Sprite& sprite) {
    return sprite.pixels ? writable(sprite.pixels, true) : by_path(silhouettes_, sprite.path, true);
}

const Picture* TextureCache::ellipse(int rx, int ry) {
    auto it = ellipses_.find({rx, ry});
    if (it == ellipses_.end()) {
        Picture p;
        if (SDL_Surface* s =
                SDL_CreateRGBSurfaceWithFormat(0, 2 * rx, 2 * ry, 32, SDL_PIXELFORMAT_ARGB8888)) {
            // Coverage by the distance to the edge, in pixels of the shorter radius: one pixel
            // of soft edge.
            const float edge = static_cast<float>(std::min(rx, ry));
            for (int y = 0; y < 2 * ry; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * s->pitch);
                for (int x = 0; x < 2 * rx; ++x) {
                    const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(rx) - 1.0f;
                    const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(ry) - 1.0f;
                    const float inside = (1.0f - std::sqrt(dx * dx + dy * dy)) * edge + 0.5f;
                    const float cover = std::clamp(inside, 0.0f, 1.0f);
                    const auto a = static_cast<Uint32>(std::lround(255.0f * cover));
                    row[x] = a << 24 | 0xffffffu;
                }
            }
            p = make_texture(s);
            SDL_FreeSurface(s);
        }
        it = ellipses_.emplace(std::pair{rx, ry}, Cached{p, scene_}).first;
    }
    it->second.drawn_in = scene_;
    return it->second.picture.texture ? &it->second.picture : nullptr;
}

const Picture* TextureCache::soft_dot() {
    if (!soft_dot_.texture) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSoftDotSize, kSoftDotSize, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
        if (!s) return nullptr;
        const float half = kSoftDotSize / 2.0f;
        for (int y = 0; y < kSoftDotSize; ++y) {
            auto* row = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
            for (int x = 0; x < kSoftDotSize; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f - half) / half;
                const float dy = (static_cast<float>(y) + 0.5f - half) / half;
                const float fade = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
                row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
                row[4 * x + 3] = static_cast<Uint8>(std::lround(255.0f * std::sqrt(fade)));
            }
        }
        soft_dot_ = make_texture(s);
        SDL_FreeSurface(s);
    }
    return soft_dot_.texture ? &soft_dot_ : nullptr;
}

}  // namespace nestling
