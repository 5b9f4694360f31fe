/*
 * Loads, shrinks and uploads pictures, and keeps the textures until a scene change finds them
 * unneeded. Files can be decoded ahead by request and uploaded in slices by make_ready; a picture
 * drawn before that is finished on the spot by load. Decoding makes only surfaces, and the
 * renderer is used just where textures are made. Entries are stamped with the scene that last drew
 * them, and next_scene drops those with an old stamp. Pictures whose pixels live in memory take a
 * separate path, keyed by address and updated where they changed.
 */
#include "platform/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "platform/core/log.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite.h"
#include "platform/sdl/picture_resample.h"

namespace nestling {
namespace {

constexpr int kSoftDotSize = 64;

// Pictures decode on two worker threads (a scene's forty pictures take a few tenths of a second
// that way, while the last frame is shown); a page without threads decodes each one when it is
// first drawn.
#ifdef __EMSCRIPTEN__
constexpr int kDecodeThreads = 0;
#else
constexpr int kDecodeThreads = 2;
#endif

void destroy(Picture& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    p = {};
}

// Makes every pixel white, keeping its alpha. The surface must have 32 bits a pixel.
void whiten(SDL_Surface* s) {
    const SDL_PixelFormat& f = *s->format;
    // Built from the surface's own channel masks, so it works for any order of the colour bytes.
    const Uint32 white = f.Rmask | f.Gmask | f.Bmask;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] = (row[x] & f.Amask) | white;
    }
}

// The texture size for a picture of `baked` pixels shown at `scale` window pixels per pixel:
// never larger than the baked size, never empty.
int held_size(int baked, float scale) {
    // The negated test also sends a NaN scale to the baked size. Otherwise 300 pixels at 0.5 give
    // 150, and 10 pixels at 0.01 round to 0 and are raised to 1.
    if (!(scale < 1.0f)) return baked;
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(baked) * scale)), 1, baked);
}

// Whether every pixel is fully opaque.
bool all_opaque(SDL_Surface* s) {
    const SDL_PixelFormat& f = *s->format;
    // A colour key makes some pixels transparent without any alpha channel, so such a picture does
    // not count as opaque. Formats with alpha that are not four bytes a pixel are answered with
    // false unread, which costs only the faster format.
    if (SDL_HasColorKey(s)) return false;
    if (f.Amask == 0) return f.palette == nullptr;  // a palette may carry alpha
    if (f.BytesPerPixel != 4) return false;
    for (int y = 0; y < s->h; ++y) {
        const Uint8* bytes =
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        const auto* row = reinterpret_cast<const Uint32*>(bytes);
        Uint32 all = f.Amask;
        // The alpha bits of the row are ANDed together: one pixel below full alpha clears at least
        // one bit, and the comparison after the row sees it.
        for (int x = 0; x < s->w; ++x) all &= row[x];
        if (all != f.Amask) return false;
    }
    return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, PictureResolver resolve, Log& log)
    : renderer_(renderer), resolve_(std::move(resolve)), log_(log), workers_(kDecodeThreads) {
    IMG_Init(IMG_INIT_PNG);  // once, here: the decoding threads must not race to do it
}

TextureCache::~TextureCache() {
    release();
    destroy(soft_dot_);
    // get() waits for a decoding that is still running and hands over its surface, which nothing
    // else would free. A failed decoding gives a null surface, which SDL_FreeSurface accepts.
    for (auto& [key, d] : decoding_) SDL_FreeSurface(d.get().surface);
}

void TextureCache::release_writable() {
    for (auto* m : {&writable_, &writable_silhouettes_})
        for (auto& [key, w] : *m) destroy(w.picture);
    writable_.clear();
    writable_silhouettes_.clear();
}

// Every Picture pointer handed out for these tables is invalid afterwards. The soft dot and the
// decodings under way are left alone.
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
    // The number goes up before anything is stamped, so kept pictures carry the new scene and all
    // others an older one. That difference is all that release_before looks at.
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
        // A decoding that is still running cannot be dropped without waiting for it, so it stays
        // in the table even when unnamed and is looked at again at the next scene change.
        if (named.contains(it->first) || status == std::future_status::timeout) {
            ++it;
            continue;
        }
        // A decoding put off until drawing (no workers) has made no surface yet.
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
    // On moving from scene 4 to 5, a picture needs stamp 5 to stay, which only the kept list has
    // given it. An ellipse stays with stamp 4 and goes with stamp 3.
    release_before(silhouettes_, scene_);
    // Corner pieces are named by no sprite and are small: those the last scene drew stay.
    release_before(ellipses_, scene_ - 1);
    release_writable();
}

// The surface remains the caller's to free. The baked size and held area are first set as if the
// surface were the whole picture; texture_from overwrites them for pictures that were shrunk or
// cropped.
Picture TextureCache::make_texture(SDL_Surface* surface) {
    Picture p;
    p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!p.texture) {
        log_.warn(std::string("cannot make a texture: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    p.width = p.baked_width = surface->w;
    p.height = p.baked_height = surface->h;
    p.held = {0.0f, 0.0f, static_cast<float>(surface->w), static_cast<float>(surface->h)};
    return p;
}

// Decoded, every picture is made ARGB8888 (or, opaque, the window's RGB888): the format the
// renderer keeps textures in, so that making the texture is a copy, and the one SDL blends
// onto the window by its fast path.
TextureCache::Decoded TextureCache::decode(const std::string& file, bool white, float scale) {
    // Runs on a worker thread when there are any, so it touches neither the renderer nor the
    // cache's members. Errors travel back as text in the result and are logged by texture_from.
    Decoded d;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        d.error = "from " + file + ": " + IMG_GetError();
        return d;
    }
    d.baked_width = loaded->w;
    d.baked_height = loaded->h;
    // A silhouette is never marked opaque, so it stays in ARGB8888, with the alpha channel that
    // whiten has to preserve.
    d.opaque = !white && all_opaque(loaded);
    const Uint32 format = d.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (d.opaque && held_size(loaded->w, scale) == loaded->w &&
        held_size(loaded->h, scale) == loaded->h) {  // kept whole as it is: one conversion
        d.held = {0.0f, 0.0f, static_cast<float>(loaded->w), static_cast<float>(loaded->h)};
        d.surface =
            loaded->format->format == format ? loaded : SDL_ConvertSurfaceFormat(loaded, format, 0);
        // Exactly one surface leaves this branch: the loaded one if its format already fits,
        // otherwise its converted copy. If the conversion fails the loaded one is still freed.
        if (d.surface != loaded) SDL_FreeSurface(loaded);
        if (!d.surface) d.error = SDL_GetError();
        return d;
    }
    SDL_Surface* source = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_ARGB8888) {
        source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    if (source) {
        // Rows and columns of nothing but transparent pixels are not kept: a colouring page's
        // region is a few percent of its page-sized picture.
        // The visible part widened to whole pixels of the resampled picture, so that the texture
        // is a block of the whole one's pixels and draws on the same grid.
        const int w = held_size(source->w, scale), h = held_size(source->h, scale);
        // Example: a picture 400 pixels wide at scale 0.25 has w = 100. If its visible columns run
        // from 101 to 151, the edges become floor(25.25) = 25 and ceil(37.75) = 38, so 13 columns
        // are kept. With kx = 4, held says they cover 100 to 152 of the baked picture, which
        // includes the whole visible part.
        const SDL_Rect visible =
            d.opaque ? SDL_Rect{0, 0, source->w, source->h} : visible_part(source);
        auto edge = [](int baked, int held, int at, bool up) {
            const double v = static_cast<double>(at) * held / baked;
            return static_cast<int>(up ? std::ceil(v) : std::floor(v));
        };
        const int x0 = edge(source->w, w, visible.x, false);
        const int y0 = edge(source->h, h, visible.y, false);
        const SDL_Rect part{x0, y0, edge(source->w, w, visible.x + visible.w, true) - x0,
                            edge(source->h, h, visible.y + visible.h, true) - y0};
        const float kx = static_cast<float>(source->w) / static_cast<float>(w);
        const float ky = static_cast<float>(source->h) / static_cast<float>(h);
        d.held = {static_cast<float>(part.x) * kx, static_cast<float>(part.y) * ky,
                  static_cast<float>(part.w) * kx, static_cast<float>(part.h) * ky};
        // The part can equal the source in both directions only when nothing was shrunk or
        // cropped, so the pixels can be used as they are. When the source itself becomes the
        // result, it must not be freed below.
        if (part.w == source->w && part.h == source->h)
            d.surface = format == SDL_PIXELFORMAT_ARGB8888
                            ? source
                            : SDL_ConvertSurfaceFormat(source, format, 0);
        else
            d.surface = resample_picture(source, w, h, part, format);
        if (d.surface != source) SDL_FreeSurface(source);
    }
    if (!d.surface) d.error = SDL_GetError();
    // Whitening comes last, so it touches only the pixels that are kept, and the alpha they got
    // from resampling is preserved.
    if (white && d.surface) whiten(d.surface);
    return d;
}

Picture TextureCache::texture_from(const std::string& path, Decoded d) {
    if (!d.surface) {
        log_.warn("cannot load picture \"" + path + "\" " + d.error);
        return {};
    }
    // If no texture could be made, the sizes are still filled in, so callers must test the texture
    // and not the width.
    Picture p = make_texture(d.surface);
    p.opaque = d.opaque;
    p.baked_width = d.baked_width;
    p.baked_height = d.baked_height;
    p.held = d.held;
    SDL_FreeSurface(d.surface);
    return p;
}

Picture TextureCache::load(const std::string& path, bool white, float scale) {
    // A decoding requested earlier is used even if it has not finished: get() blocks until it has,
    // or runs it here if it was put off. The picture then has the scale given in the request, not
    // the one passed to this call.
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
    return texture_from(path, decode(file, white, scale));
}

// Merging the uses first matters because the first decoding of a picture fixes its size. A sprite
// used at 0.3 and at 0.8 is decoded once, at 0.8, and drawn smaller where needed.
void TextureCache::request(std::span<const Use> uses) {
    // The largest scale each picture is used at.
    std::map<std::pair<std::string, bool>, std::pair<const Sprite*, float>> wanted;
    for (const Use& u : uses) {
        if (u.sprite->pixels || u.sprite->path.empty()) continue;
        auto [it, fresh] = wanted.try_emplace({u.sprite->path, u.silhouette}, u.sprite, u.scale);
        if (!fresh) it->second.second = std::max(it->second.second, u.scale);
    }
    for (const auto& [key, use] : wanted) request(*use.first, key.second, use.second);
}

void TextureCache::request(const Sprite& sprite, bool white, float scale) {
    if (sprite.pixels || sprite.path.empty()) return;
    const auto& table = white ? silhouettes_ : by_path_;
    // A picture already cached or under way is not decoded again, even for a larger scale. Failed
    // loads are cached as well, so they are not retried here.
    if (table.contains(sprite.path) || decoding_.contains({sprite.path, white})) return;
    const std::string file = resolve_ ? resolve_(sprite.path) : std::string();
    if (file.empty()) return;  // drawing it will say so
    // The job gets copies of the file name, flag and scale and no pointer to the cache, so later
    // changes to the sprite or the tables cannot disturb it.
    decoding_.emplace(std::pair{sprite.path, white}, workers_.submit<Decoded>([file, white, scale] {
        return decode(file, white, scale);
    }));
}

// Only decodings that are running or queued count. Finished ones waiting for upload do not, nor do
// those put off until drawing.
bool TextureCache::decoding() const {
    for (const auto& [key, d] : decoding_)
        if (d.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return true;
    return false;
}

// Uploads finished decodings until the time is spent, and returns true once no worker result is
// outstanding. Decodings put off until drawing are passed over and do not hold the answer back.
bool TextureCache::make_ready(double seconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget =
        static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    bool waiting = false;
    for (auto it = decoding_.begin(); it != decoding_.end();) {
        const std::future_status status = it->second.wait_for(std::chrono::seconds(0));
        if (status != std::future_status::ready) {
            waiting = waiting || status == std::future_status::timeout;
            ++it;
            continue;
        }
        // Time is checked before each upload, so the last one may overrun. With a budget of 4 ms
        // and uploads of 3 ms, two are made and the call returns false at 6 ms. A budget of zero
        // uploads nothing.
        if (SDL_GetPerformanceCounter() - start >= budget) return false;
        const auto& [path, white] = it->first;
        auto& table = white ? silhouettes_ : by_path_;
        // The path is a reference to the key inside decoding_, so the entry may be erased only
        // after this insertion.
        table.insert_or_assign(path, Cached{texture_from(path, it->second.get()), scene_});
        it = decoding_.erase(it);
    }
    return !waiting;
}

const Picture* TextureCache::writable(const std::shared_ptr<PixelTexture>& pixels, bool white) {
    auto& table = white ? writable_silhouettes_ : writable_;
    Writable& w = table[pixels.get()];
    // The table is keyed by a bare address and holds only a weak reference, so it does not keep
    // the pixels alive. The comparison tells whether the entry still belongs to this very object
    // before its texture is reused.
    if (w.source.lock() != pixels) {  // new, or a new picture at a freed one's address
        destroy(w.picture);
        w.source = pixels;
    }
    const int width = pixels->width(), height = pixels->height();
    if (width == 0 || height == 0) return nullptr;
    const void* data = pixels->pixels().data();
    const int pitch = width * 4;
    // A silhouette is copied into a surface of its own, so whitening leaves the shared pixels
    // alone. The copy goes row by row because the surface's pitch may be larger than the width
    // times four. The record of changes is not cleared here, since the coloured texture still
    // needs it.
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
        w.picture = {t,      width,
                     height, true,
                     false,  width,
                     height, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}};
        // The new texture takes all the pixels at once; clearing the record then keeps the step
        // below from sending part of them again.
        SDL_UpdateTexture(t, nullptr, data, pitch);
        pixels->clear_changed();
    }
    const PixelRect c = pixels->changed();
    if (!c.empty()) {
        const SDL_Rect r{c.x, c.y, c.w, c.h};
        // The source pointer is moved to the rectangle's first pixel while the pitch stays that of
        // a full row. For a picture 200 wide, a change at x = 10, y = 3 starts at byte 3 * 800 +
        // 40 = 2440.
        SDL_UpdateTexture(
            w.picture.texture, &r,
            static_cast<const Uint8*>(data) + static_cast<std::ptrdiff_t>(c.y) * pitch + c.x * 4,
            pitch);
        pixels->clear_changed();
    }
    return &w.picture;
}

const Picture* TextureCache::by_path(std::map<std::string, Cached>& table, const std::string& path,
                                     bool white, float scale) {
    if (path.empty()) return nullptr;
    auto it = table.find(path);
    // The result is stored even when loading failed, so a missing picture is looked up and logged
    // once and not on every frame. The scale counts only for this first load; later calls get the
    // same texture whatever scale they pass.
    if (it == table.end()) it = table.emplace(path, Cached{load(path, white, scale), scene_}).first;
    it->second.drawn_in = scene_;
    return it->second.picture.texture ? &it->second.picture : nullptr;
}

const Picture* TextureCache::picture(const Sprite& sprite, float scale) {
    return sprite.pixels ? writable(sprite.pixels, false)
                         : by_path(by_path_, sprite.path, false, scale);
}

// A lookup without side effects: it uploads nothing, so the texture may lag behind changes that
// picture() would send. It repeats the ownership test because another object may now live at the
// same address.
const Picture* TextureCache::uploaded(const Sprite& sprite) const {
    if (!sprite.pixels) return nullptr;
    const auto it = writable_.find(sprite.pixels.get());
    if (it == writable_.end() || it->second.source.lock() != sprite.pixels) return nullptr;
    return it->second.picture.texture ? &it->second.picture : nullptr;
}

const Picture* TextureCache::silhouette(const Sprite& sprite, float scale) {
    return sprite.pixels ? writable(sprite.pixels, true)
                         : by_path(silhouettes_, sprite.path, true, scale);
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
                    // For radii of 8, the pixel at column 0, row 7 lies 0.94 radii from the
                    // centre, giving 0.06 * 8 + 0.5 = 0.98 and an alpha of 251. The corner pixel,
                    // at 1.33 radii, comes out negative and is clamped to 0.
                    const float inside = (1.0f - std::sqrt(dx * dx + dy * dy)) * edge + 0.5f;
                    const float cover = std::clamp(inside, 0.0f, 1.0f);
                    const auto a = static_cast<Uint32>(std::lround(255.0f * cover));
                    // The colour is white even where alpha is 0, so linear filtering across the
                    // edge does not mix in black.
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

// Built at the first call and kept until the cache is destroyed, through scene changes and
// release(). A failed attempt leaves the texture null, so the next call tries again.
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
                // The square root keeps the middle full and makes the fall steep near the rim:
                // halfway out, fade is 0.5 and alpha 180 instead of 128. Beyond the radius fade is
                // held at 0, so the corners are transparent and the root never gets a negative
                // number.
                row[4 * x + 3] = static_cast<Uint8>(std::lround(255.0f * std::sqrt(fade)));
            }
        }
        soft_dot_ = make_texture(s);
        SDL_FreeSurface(s);
    }
    return soft_dot_.texture ? &soft_dot_ : nullptr;
}

}  // namespace nestling
