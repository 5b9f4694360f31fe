#pragma once
// The pictures of the frame as SDL textures: loaded once per resource path (through a resolver,
// so the renderer does not depend on the asset catalogue), writable pictures uploaded by their
// changed rectangle only, white silhouettes for sprite masks, and a soft dot for particles that
// have no picture. A scene change keeps the pictures the scenes now shown or held refer to (so
// art two scenes share is not read twice) and releases the rest at once: the window holds one
// scene's pictures, not two. Writable pictures go with their scene. A picture that cannot be
// loaded is logged once and drawn as nothing.
//
// Pictures can be asked for ahead (request): their files are decoded on worker threads, and
// the texture is made on the renderer's thread when the picture is first drawn. A picture
// drawn before its decoding ends waits for it.
#include <SDL.h>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace nestling {

class Log;
class PixelTexture;
struct Sprite;

// Resource path ("crib/On") to a PNG file; "" when there is no such picture.
using PictureResolver = std::function<std::string(const std::string& resource_path)>;

struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
    bool bottom_up = false;     // row 0 is the bottom row (writable pictures)
    // Every pixel fully opaque (known when loaded): drawn at full alpha it needs no blending,
    // and it is kept in the window's own format, so that drawing it is a copy.
    bool opaque = false;
};

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, PictureResolver resolve, Log& log);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr for an empty sprite or a picture that cannot be had.
    const Picture* picture(const Sprite& sprite);
    // Starts decoding a picture by path (or its silhouette) that is not loaded yet; nothing for
    // other sprites.
    void request(const Sprite& sprite, bool silhouette = false);
    // Whether some requested picture is still being decoded.
    bool decoding() const;
    // The same picture in white, keeping its alpha: what a sprite mask covers.
    const Picture* silhouette(const Sprite& sprite);
    // A writable picture as last uploaded, without uploading its changes; nullptr when it has
    // not been drawn yet.
    const Picture* uploaded(const Sprite& sprite) const;
    const Picture* soft_dot();
    // A white ellipse of 2 rx by 2 ry pixels, anti-aliased, on transparent: its quarters are
    // the corners of rounded rectangles (rx, ry >= 1).
    const Picture* ellipse(int rx, int ry);

    // A new scene is shown: keeps the pictures (or silhouettes) `kept` names, and releases
    // every other one.
    struct Use {
        const Sprite* sprite;
        bool silhouette;
    };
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
        std::string error;  // why there is no surface
    };
    static Decoded decode(const std::string& file, bool white);
    Picture texture_from(const std::string& path, Decoded d);
    struct Writable {
        std::weak_ptr<PixelTexture> source;
        Picture picture;
    };
    const Picture* by_path(std::map<std::string, Cached>& table, const std::string& path,
                           bool white);
    void release_writable();
    Picture load(const std::string& path, bool white);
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
};

}  // namespace nestling
