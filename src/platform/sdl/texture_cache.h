#pragma once
// The pictures of the frame as SDL textures: loaded once per resource path (through a resolver,
// so the renderer does not depend on the asset catalogue), writable pictures uploaded by their
// changed rectangle only, white silhouettes for sprite masks, and a soft dot for particles that
// have no picture. A scene change keeps the pictures the scenes now shown or held refer to (so
// art two scenes share is not read twice) and releases the rest at once: the window holds one
// scene's pictures, not two. Writable pictures go with their scene. A picture that cannot be
// loaded is logged once and drawn as nothing.
//
// Pictures are held at the size they are shown, never above the baked one: a picture the
// window shows at 0.8 of its pixels is resampled once, when decoded, to 0.8 of its size (0.64
// of the memory), and an upright one is then drawn by a plain copy. The sprite's size in units
// still comes from the baked size. A picture keeps the size it was loaded at while it is held:
// a window made larger shows the scene's pictures a little soft until a scene loads them anew.
//
// Pictures can be asked for ahead (request): their files are decoded and resampled on worker
// threads, and make_ready() turns them into textures a few at a time, so that a new scene's
// first frame finds them made. A picture drawn before its decoding ends waits for it.
#include <SDL.h>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/sdl/decode_workers.h"

namespace nestling {

class Log;
class PixelTexture;
struct Sprite;

// Resource path ("crib/On") to a PNG file; "" when there is no such picture.
using PictureResolver = std::function<std::string(const std::string& resource_path)>;

struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the texture's pixels
    bool bottom_up = false;     // row 0 is the bottom row (writable pictures)
    // Every pixel fully opaque (known when loaded): drawn at full alpha it needs no blending,
    // and it is kept in the window's own format, so that drawing it is a copy.
    bool opaque = false;
    // The picture file's own size: a sprite without a declared size is as large as this. The
    // texture holds fewer pixels when the picture is kept at the size the window shows it.
    int baked_width = 0, baked_height = 0;
    // The part of the baked picture the texture holds, in baked pixels from the top left
    // (fractions where it was resampled): all of it, or less when its edges are rows and
    // columns of nothing but transparent pixels. Drawn, the texture covers that part of the
    // sprite's rectangle.
    SDL_FRect held{};
    bool whole() const {
        return held.x == 0.0f && held.y == 0.0f && held.w == static_cast<float>(baked_width) &&
               held.h == static_cast<float>(baked_height);
    }
};

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, PictureResolver resolve, Log& log);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A picture as a sprite uses it, and how large it is shown: window pixels per baked pixel.
    // Pictures are held at that scale (at most 1), a picture used at several at the largest.
    struct Use {
        const Sprite* sprite;
        bool silhouette;
        float scale = 1.0f;
    };

    // nullptr for an empty sprite or a picture that cannot be had. A picture not loaded yet is
    // loaded at `scale` (window pixels per baked pixel; 1 keeps the baked size).
    const Picture* picture(const Sprite& sprite, float scale = 1.0f);
    // Starts decoding the pictures by path (or silhouettes) that are not loaded yet; nothing for
    // other sprites.
    void request(std::span<const Use> uses);
    void request(const Sprite& sprite, bool silhouette = false, float scale = 1.0f);
    // Whether some requested picture is still being decoded.
    bool decoding() const;
    // Makes textures of the pictures decoded so far, until `seconds` have passed; true once
    // every requested picture is made (a page without threads decodes them when first drawn).
    bool make_ready(double seconds);
    // The same picture in white, keeping its alpha: what a sprite mask covers.
    const Picture* silhouette(const Sprite& sprite, float scale = 1.0f);
    // A writable picture as last uploaded, without uploading its changes; nullptr when it has
    // not been drawn yet.
    const Picture* uploaded(const Sprite& sprite) const;
    const Picture* soft_dot();
    // A white ellipse of 2 rx by 2 ry pixels, anti-aliased, on transparent: its quarters are
    // the corners of rounded rectangles (rx, ry >= 1).
    const Picture* ellipse(int rx, int ry);

    // A new scene is shown: keeps the pictures (or silhouettes) `kept` names, and releases
    // every other one.
    void next_scene(std::span<const Use> kept);
    void release();

private:
    struct Cached {
        Picture picture;
        int drawn_in = 0;  // the scene count when last asked for
    };
    // A picture file as decoded off the renderer's thread.
    struct Decoded {
        SDL_Surface* surface = nullptr;  // owned until made into a texture
        bool opaque = false;
        int baked_width = 0, baked_height = 0;
        SDL_FRect held{};
        std::string error;  // why there is no surface
    };
    static Decoded decode(const std::string& file, bool white, float scale);
    Picture texture_from(const std::string& path, Decoded d);
    struct Writable {
        std::weak_ptr<PixelTexture> source;
        Picture picture;
    };
    const Picture* by_path(std::map<std::string, Cached>& table, const std::string& path,
                           bool white, float scale);
    void release_writable();
    Picture load(const std::string& path, bool white, float scale);
    const Picture* writable(const std::shared_ptr<PixelTexture>& pixels, bool white);
    Picture make_texture(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    PictureResolver resolve_;
    Log& log_;
    std::map<std::string, Cached> by_path_, silhouettes_;
    int scene_ = 0;
    std::map<const PixelTexture*, Writable> writable_, writable_silhouettes_;
    std::map<std::pair<int, int>, Cached> ellipses_;
    // By resource path, and whether it is the silhouette.
    std::map<std::pair<std::string, bool>, std::future<Decoded>> decoding_;
    Picture soft_dot_;
    DecodeWorkers workers_;  // its jobs use nothing of the cache
};

}  // namespace nestling
