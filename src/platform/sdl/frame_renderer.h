#pragma once
// Draws the engine's frame through an SDL renderer: the one drawing code of both backends (the
// window, and the headless screen that takes screenshots). Everything in the draw list is drawn
// bottom to top through the main view, letterboxed at aspect 1.6 into the renderer's output:
// sprites (tinted, clamped, mirrored by negative scale, rotated, cut by sprite masks), interface
// images (sprite or plain rectangle, with fills), texts, buttons (darker and smaller while
// pressed, greyed while not interactable), scroll views (their content clipped to their
// rectangle) and particles.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_order.h"
#include "platform/render/letterbox.h"
#include "platform/sdl/frame_hash.h"
#include "platform/sdl/mask_baker.h"
#include "platform/sdl/picture_pixels.h"
#include "platform/sdl/picture_variants.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/translucent_fills.h"
#include "platform/sdl/turned_pictures.h"

namespace nestling {

class Scene;

class Engine;
class SpriteRenderer;
class SpriteMask;
class Image;
class Text;
class ParticleSystem;

class FrameRenderer {
public:
    // Loaded pictures are released each time a scene becomes active.
    FrameRenderer(Engine& engine, SDL_Renderer* renderer, PictureResolver resolve,
                  std::string font_file);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws into the renderer's current target; the caller presents or reads it.
    void draw();
    // Whether a frame drawn now would differ from the last one drawn: the same walk as draw(),
    // hashing what it would send to the renderer instead of sending it. Costs a small part of
    // a frame; a still screen need not be drawn again.
    bool changed();
    // False while the pictures of a newly active scene are still being decoded (on worker
    // threads, asked for by this call) or made into textures, or its texts and mask bakes made
    // (a few milliseconds of it each call): drawing now would wait for them. A window shows its
    // last frame meanwhile, and the ticks go on.
    bool ready();
    // Where the screen went in the last frame drawn.
    const Letterbox& letterbox() const { return letterbox_; }

private:
    // How an item's widget ancestors change it: a pressed button shrinks its subtree, buttons
    // tint it, scroll views clip it.
    enum class Tone { Normal, Pressed, Greyed };
    struct Look {
        Affine2 press{};  // world to world
        Tone tone = Tone::Normal;
        SDL_Rect clip{};
    };
    struct Mask {
        const SpriteMask* mask;
        Affine2 to_pixels;
    };

    // The walk shared by draw() and changed(): with hashing_ nothing reaches the renderer.
    void walk();
    // The letterbox and the world's map to output pixels, for the output's present size.
    void place_screen();
    // Once per newly active scene: lets the last one's pictures go.
    void begin_scene();
    // A walk that draws nothing and makes the texts and mask bakes the next frame will draw,
    // for a few milliseconds; true when it made them all.
    bool prepare_first_frame();
    // In that walk: whether there is time for one more text or bake.
    bool preparing_now();
    // `scale` is window pixels per picture pixel as drawn (see TextureCache).
    const Picture* picture_of(const Sprite& sprite, float scale);
    // Whether a writable sprite's pixels changed since it was last drawn (picture_of uploads
    // them, so ask before it). Pictures by path never change.
    static bool repainted_since_drawn(const Sprite& sprite);
    // Window pixels per picture pixel of a sprite drawn through `to_pixels` (its object's local
    // units to output pixels), and of an image's sprite in the rectangle `r`. Never below the
    // catalogue's density on screen: an object that pops in from nothing grows to that, not
    // to the size it starts at.
    float sprite_scale(const Sprite& sprite, const Affine2& to_pixels) const;
    float image_scale(const Sprite& sprite, Rect r, const Affine2& to_pixels) const;
    void mix(const Affine2& m);
    void mix(const Rect& r);
    // While one lives, fills send their geometry without hashing it: for draws whose inputs
    // were hashed instead (texts, masked sprites), so that both walks hash the same.
    struct Unhashed {
        explicit Unhashed(FrameRenderer& f) : f_(f) { f_.unhashed_ = true; }
        ~Unhashed() { f_.unhashed_ = false; }
        Unhashed(const Unhashed&) = delete;
        Unhashed& operator=(const Unhashed&) = delete;
        FrameRenderer& f_;
    };
    Look look_of(const DrawItem& item) const;
    // Adds the pictures the object and its children name to uses_.
    void collect_pictures(const Object& root);
    void request_pictures(const Scene& scene);
    void keep_pictures_in_use();
    void prefetch_held_scene();
    void set_clip(const SDL_Rect& clip);
    void draw_sprite(const SpriteRenderer& s, const Affine2& to_pixels, const Look& look);
    void draw_masked(const SpriteRenderer& s, const Affine2& to_pixels, const Look& look);
    void draw_image(const Image& image, const Object& o, const Affine2& to_pixels,
                    const Look& look);
    void draw_text(const Text& text, const Object& o, const Affine2& to_pixels, const Look& look);
    void draw_particles(const ParticleSystem& p, const Look& look);
    // Fills a fan of local points: textured (uv from `uv_rect`) when `picture` is set.
    void fill(const std::vector<Vec2>& fan, const Affine2& to_pixels, const Picture* picture,
              Rect uv_rect, SDL_Color colour);
    // Where a picture comes from, for the copies the frame prepares on the CPU (turned,
    // tinted, mirrored: turned_pictures.h, picture_variants.h): allowed when its pixels change
    // only where the frame knows it (`repainted`: since it was last drawn), a turned result kept
    // by `owner` (or by nobody).
    struct Source {
        const void* owner = nullptr;
        bool steady = false;
        bool repainted = false;
    };
    void fill_rect(Rect local, const Affine2& to_pixels, const Picture* picture, SDL_Color colour,
                   Source source);
    // The cheap ways of fill_rect and of rounded panels, for upright ones; false for turned.
    bool copy_rect(Rect local, const Affine2& to_pixels, const Picture* picture, SDL_Color colour,
                   Source source);
    // A plain copy to whole pixels: the picture's colour times `colour`, blended when it or the
    // colour is not opaque.
    void copy_picture(const Picture& picture, const SDL_Rect& to, SDL_Color colour,
                      const SDL_Rect* part = nullptr);
    bool fill_rounded(Rect local, float radius, const Affine2& to_pixels, SDL_Color colour);
    // Whole output pixels covered by a local rectangle under an upright map.
    static SDL_Rect pixel_rect(Rect local, const Affine2& to_pixels);
    void fill_pixels(const SDL_Rect& r, SDL_Color colour);
    // The stored colour is clamped first; the widget tone then changes what is shown.
    static SDL_Color shade(Color c, Tone tone);
    SDL_Rect bounds_in_pixels(Rect local, const Affine2& to_pixels) const;

    Engine& engine_;
    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    MaskBaker mask_baker_;
    const bool on_cpu_;  // SDL's software renderer: slow paths prepared on the CPU
    PicturePixels pixels_;
    TurnedPictures turned_;
    PictureVariants variants_;
    TranslucentFills translucent_;
    std::shared_ptr<int> scenes_seen_;  // bumped by the scene listener, which may outlive us
    int scenes_drawn_ = 0;
    int scenes_begun_ = 0;
    bool heap_to_return_ = false;          // once the new scene's pictures are made
    const Scene* prefetched_ = nullptr;    // the held scene whose pictures were asked for ahead
    const Scene* requested_ = nullptr;     // the active scene whose pictures were asked for
    std::vector<TextureCache::Use> uses_;  // scratch of collect_pictures
    bool warned_no_masks_ = false;
    bool hashing_ = false;
    Uint64 prepare_until_ = 0;  // performance counter; 0 outside prepare_first_frame()
    bool prepared_all_ = false;
    bool unhashed_ = false;
    FrameHash hash_;
    std::uint64_t drawn_hash_ = 0;  // of the last frame drawn

    Letterbox letterbox_;
    Affine2 world_to_pixels_{};
    int output_w_ = 0, output_h_ = 0;
    // Window pixels per picture pixel of a sprite at the catalogue's density, unscaled.
    float catalogue_scale_ = 1.0f;
    SDL_Rect viewport_{}, clip_{};
    std::vector<DrawItem> items_;
    std::vector<Mask> masks_;
    std::vector<MaskBaker::Placement> placements_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace nestling
