#include "platform/sdl/frame_renderer.h"

#include "platform/core/scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/heap.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/fx/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/fill_geometry.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kPressedShade = 0.75f;
// How long a pass of the window, while a new scene is made ready, spends making its textures,
// and then its texts and mask bakes: the rest of the pass keeps the ticks on time.
constexpr double kMakeReadySeconds = 0.004;

SDL_Color to_sdl(float r, float g, float b, float a) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

// The view's world-to-screen mapping as an affine map, read off the view itself.
Affine2 as_affine(const View& v) {
    const Vec2 o = v.world_to_screen({0.0f, 0.0f});
    const Vec2 x = v.world_to_screen({1.0f, 0.0f}) - o, y = v.world_to_screen({0.0f, 1.0f}) - o;
    return {x.x, x.y, y.x, y.y, o.x, o.y};
}

Affine2 scale_about(Vec2 c, float s) {
    return {s, 0.0f, 0.0f, s, c.x * (1.0f - s), c.y * (1.0f - s)};
}

Uint32 pack(SDL_Color c) {
    return static_cast<Uint32>(c.r) | static_cast<Uint32>(c.g) << 8 |
           static_cast<Uint32>(c.b) << 16 | static_cast<Uint32>(c.a) << 24;
}

// Whether a colour leaves a picture's colours as they are (its alpha aside).
bool is_white(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {};
    return out;
}

// A sprite's rectangle in its object's local units, centred: its declared size, else the size of
// the picture it resolved to.
Rect sprite_rect(const Sprite& s, const Picture& p) {
    const float w =
        s.width > 0 ? s.world_width() : static_cast<float>(p.baked_width) / s.pixels_per_unit;
    const float h =
        s.height > 0 ? s.world_height() : static_cast<float>(p.baked_height) / s.pixels_per_unit;
    return {-w / 2, -h / 2, w, h};
}

// The largest rectangle of the picture's aspect inside `r`, centred.
Rect fit_aspect(Rect r, const Sprite& s, const Picture& p) {
    const float pw = static_cast<float>(s.width > 0 ? s.width : p.baked_width);
    const float ph = static_cast<float>(s.height > 0 ? s.height : p.baked_height);
    if (pw <= 0.0f || ph <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return r;
    const float k = std::min(r.w / pw, r.h / ph);
    const float w = pw * k, h = ph * k;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

// The part of a picture's rectangle `r` (local units, y up) that its texture covers.
Rect held_part(Rect r, const Picture& p) {
    if (p.whole()) return r;
    const float sx = r.w / static_cast<float>(p.baked_width);
    const float sy = r.h / static_cast<float>(p.baked_height);
    return {r.x + p.held.x * sx,
            r.y + (static_cast<float>(p.baked_height) - p.held.y - p.held.h) * sy, p.held.w * sx,
            p.held.h * sy};
}

// A convex polygon cut to a rectangle (Sutherland and Hodgman, one side at a time).
std::vector<Vec2> cut_to(std::vector<Vec2> polygon, Rect r) {
    auto side = [&polygon](auto inside, auto crossing) {
        std::vector<Vec2> out;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(crossing(a, b));
        }
        polygon = std::move(out);
    };
    auto at_x = [](float x) {
        return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto at_y = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    const float x1 = r.x + r.w, y1 = r.y + r.h;
    side([&](Vec2 p) { return p.x >= r.x; }, at_x(r.x));
    side([&](Vec2 p) { return p.x <= x1; }, at_x(x1));
    side([&](Vec2 p) { return p.y >= r.y; }, at_y(r.y));
    side([&](Vec2 p) { return p.y <= y1; }, at_y(y1));
    return polygon;
}

// The most a map stretches a length: the longer of its axes.
float stretch(const Affine2& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

}  // namespace

FrameRenderer::FrameRenderer(Engine& engine, SDL_Renderer* renderer, PictureResolver resolve,
                             std::string font_file)
    : engine_(engine),
      renderer_(renderer),
      textures_(renderer, std::move(resolve), engine.log()),
      texts_(renderer, std::move(font_file), engine.log()),
      mask_baker_(renderer),
      on_cpu_(draws_on_cpu(renderer)),
      pixels_(renderer),
      turned_(renderer, pixels_),
      variants_(renderer, pixels_),
      translucent_(renderer),
      scenes_seen_(std::make_shared<int>(0)) {
    engine.scenes().on_scene_active([seen = scenes_seen_](const Scene&) { ++*seen; });
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::collect_pictures(const Object& root) {
    auto walk = [this](auto& self, const Object& o) -> void {
        const Affine2 to_pixels = world_to_pixels_ * o.transform.local_to_world();
        for (auto& c : o.components()) {
            const Component* p = c.get();
            if (auto* r = dynamic_cast<const SpriteRenderer*>(p))
                uses_.push_back({&r->sprite, false, sprite_scale(r->sprite, to_pixels)});
            if (auto* i = dynamic_cast<const Image*>(p))
                uses_.push_back({&i->sprite, false,
                                 image_scale(i->sprite, o.transform.local_rect(), to_pixels)});
            if (auto* m = dynamic_cast<const SpriteMask*>(p))
                uses_.push_back({&m->sprite, true, sprite_scale(m->sprite, to_pixels)});
        }
        for (auto& ch : o.children()) self(self, *ch);
    };
    walk(walk, root);
}

void FrameRenderer::request_pictures(const Scene& scene) {
    place_screen();
    uses_.clear();
    for (auto& root : scene.roots()) collect_pictures(*root);
    textures_.request(uses_);
}

float FrameRenderer::sprite_scale(const Sprite& sprite, const Affine2& to_pixels) const {
    return std::max(stretch(to_pixels) / sprite.pixels_per_unit, catalogue_scale_);
}

float FrameRenderer::image_scale(const Sprite& sprite, Rect r, const Affine2& to_pixels) const {
    if (sprite.width <= 0 || sprite.height <= 0) return 1.0f;  // its size is known once loaded
    const float fit =
        std::min(r.w / static_cast<float>(sprite.width), r.h / static_cast<float>(sprite.height));
    return std::max(stretch(to_pixels) * fit, catalogue_scale_);
}

// What stays at a scene change: the pictures of the scene now shown, of the one a loading
// screen holds, and of the objects that outlive scenes, active or not.
void FrameRenderer::keep_pictures_in_use() {
    uses_.clear();
    for (const Scene* s : {engine_.scenes().active(), engine_.scenes().held()})
        if (s)
            for (auto& root : s->roots()) collect_pictures(*root);
    for (auto& root : engine_.persistent_roots()) collect_pictures(*root);
    textures_.next_scene(uses_);
}

void FrameRenderer::prefetch_held_scene() {
    // While a loading screen holds the next scene, decode its pictures ahead, so that the
    // scene change itself does not wait for them. Once per held scene.
    const Scene* held = engine_.scenes().held();
    if (!held || held == prefetched_) return;
    prefetched_ = held;
    request_pictures(*held);
}

// The last scene's pictures, texts and bakes go as soon as the new one is active (nothing draws
// them again, and the window shows the last frame without them), before the new ones are made.
void FrameRenderer::begin_scene() {
    if (scenes_begun_ == *scenes_seen_) return;
    scenes_begun_ = *scenes_seen_;
    keep_pictures_in_use();
    texts_.release();
    mask_baker_.release();
    turned_.release();
    variants_.release();
    pixels_.release();
    translucent_.release();
    return_free_heap();
    heap_to_return_ = true;
}

bool FrameRenderer::ready() {
    if (*scenes_seen_ == scenes_drawn_) return true;
    begin_scene();
    const Scene* active = engine_.scenes().active();
    if (active && active != requested_) {
        requested_ = active;
        request_pictures(*active);
    }
    if (!textures_.make_ready(kMakeReadySeconds) || !prepare_first_frame()) return false;
    // What decoding held at the pictures' full size is free now: given back, in a pass of its
    // own, before the first frame.
    if (std::exchange(heap_to_return_, false)) {
        return_free_heap();
        return false;
    }
    return true;
}

bool FrameRenderer::prepare_first_frame() {
    const auto budget =
        static_cast<Uint64>(kMakeReadySeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    prepare_until_ = SDL_GetPerformanceCounter() + budget;
    prepared_all_ = true;
    hashing_ = true;
    walk();
    hashing_ = false;
    prepare_until_ = 0;
    return prepared_all_;
}

bool FrameRenderer::preparing_now() {
    if (prepare_until_ == 0) return false;
    if (SDL_GetPerformanceCounter() < prepare_until_) return true;
    prepared_all_ = false;
    return false;
}

void FrameRenderer::draw() {
    begin_scene();
    scenes_drawn_ = *scenes_seen_;
    prefetch_held_scene();
    hashing_ = false;
    walk();
    drawn_hash_ = hash_.value();
    texts_.end_frame();
    turned_.end_frame();
    variants_.end_frame();
    pixels_.end_frame();
    translucent_.end_frame();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool FrameRenderer::changed() {
    if (*scenes_seen_ != scenes_drawn_) return true;
    hashing_ = true;
    walk();
    hashing_ = false;
    return hash_.value() != drawn_hash_;
}

void FrameRenderer::mix(const Affine2& m) {
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) hash_.mix(v);
}

void FrameRenderer::mix(const Rect& r) {
    for (float v : {r.x, r.y, r.w, r.h}) hash_.mix(v);
}

bool FrameRenderer::repainted_since_drawn(const Sprite& sprite) {
    return sprite.pixels && !sprite.pixels->changed().empty();
}

const Picture* FrameRenderer::picture_of(const Sprite& sprite, float scale) {
    if (!sprite.pixels) return textures_.picture(sprite, scale);
    // A writable picture uploads its changed pixels when drawn: the hash walk only notes that
    // there are some, and the walk that makes a first frame ready makes its texture.
    const Picture* p =
        hashing_ && !preparing_now() ? textures_.uploaded(sprite) : textures_.picture(sprite);
    hash_.mix(sprite.pixels->changed().empty() ? 0 : 1);
    return p;
}

void FrameRenderer::place_screen() {
    SDL_GetRendererOutputSize(renderer_, &output_w_, &output_h_);
    letterbox_ = Letterbox::fit(output_w_, output_h_);
    viewport_ = {letterbox_.x, letterbox_.y, letterbox_.w, letterbox_.h};
    world_to_pixels_ = letterbox_.canvas_to_pixels() * as_affine(main_view(engine_));
    catalogue_scale_ = stretch(world_to_pixels_) / Sprite{}.pixels_per_unit;
}

void FrameRenderer::walk() {
    hash_.reset();
    place_screen();
    const int ow = output_w_, oh = output_h_;

    const Camera* cam = main_camera(engine_);
    const Color bg = cam ? cam->background : Camera{}.background;
    const SDL_Color b = to_sdl(bg.r, bg.g, bg.b, 1.0f);
    for (int v : {ow, oh, static_cast<int>(b.r), static_cast<int>(b.g), static_cast<int>(b.b)})
        hash_.mix(v);
    clip_ = viewport_;
    if (!hashing_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        if (viewport_.w != ow || viewport_.h != oh) {  // black bars around the screen
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, 255);
        SDL_RenderFillRect(renderer_, &viewport_);
        SDL_RenderSetClipRect(renderer_, &clip_);
    }

    masks_.clear();
    engine_.for_each_active([this](Object& o) {
        for (SpriteMask* m : o.get_all<SpriteMask>())
            if (m->enabled())
                masks_.push_back({m, world_to_pixels_ * o.transform.local_to_world()});
    });

    build_draw_list(engine_, items_);
    for (const DrawItem& item : items_) {
        const Look look = look_of(item);
        if (look.clip.w <= 0 || look.clip.h <= 0) continue;
        for (int v : {look.clip.x, look.clip.y, look.clip.w, look.clip.h}) hash_.mix(v);
        set_clip(look.clip);
        const Affine2 to_pixels =
            world_to_pixels_ * look.press * item.object->transform.local_to_world();
        if (auto* s = dynamic_cast<const SpriteRenderer*>(item.drawable)) {
            if (s->mask_interaction == MaskInteraction::None)
                draw_sprite(*s, to_pixels, look);
            else
                draw_masked(*s, to_pixels, look);
        } else if (auto* img = dynamic_cast<const Image*>(item.drawable)) {
            draw_image(*img, *item.object, to_pixels, look);
        } else if (auto* t = dynamic_cast<const Text*>(item.drawable)) {
            draw_text(*t, *item.object, to_pixels, look);
        } else if (auto* p = dynamic_cast<const ParticleSystem*>(item.drawable)) {
            draw_particles(*p, look);
        }
    }
}

FrameRenderer::Look FrameRenderer::look_of(const DrawItem& item) const {
    Look look;
    look.clip = viewport_;
    bool button_found = false;
    bool clipped = true;  // until a layer above says it is drawn free of scroll views
    for (const Object* o = item.object; o; o = o->parent()) {
        if (!button_found)
            if (const Button* b = o->get<Button>()) {
                button_found = true;
                if (!b->interactable || !b->enabled()) {
                    look.tone = Tone::Greyed;
                } else if (b->pressed) {
                    look.tone = Tone::Pressed;
                    const Rect r = o->transform.local_rect();
                    look.press =
                        scale_about(o->transform.transform_point({r.x + r.w / 2, r.y + r.h / 2}),
                                    kPressedScale);
                }
            }
        if (o->get<ScrollView>() && clipped)
            look.clip = intersect(
                look.clip, bounds_in_pixels(o->transform.local_rect(),
                                            world_to_pixels_ * o->transform.local_to_world()));
        if (const Canvas* c = o->get<Canvas>(); c && !c->clipped_by_scroll_views) clipped = false;
    }
    return look;
}

void FrameRenderer::set_clip(const SDL_Rect& clip) {
    if (SDL_RectEquals(&clip, &clip_)) return;
    clip_ = clip;
    if (!hashing_) SDL_RenderSetClipRect(renderer_, &clip_);
}

SDL_Color FrameRenderer::shade(Color c, Tone tone) {
    float r = clamp01(c.r), g = clamp01(c.g), b = clamp01(c.b), a = clamp01(c.a);
    if (tone == Tone::Pressed) {
        r *= kPressedShade;
        g *= kPressedShade;
        b *= kPressedShade;
    } else if (tone == Tone::Greyed) {
        const float l = 0.30f * r + 0.59f * g + 0.11f * b;
        auto grey = [l](float v) { return (0.15f * v + 0.85f * l) * 0.75f; };
        r = grey(r);
        g = grey(g);
        b = grey(b);
        a *= 0.8f;
    }
    return to_sdl(r, g, b, a);
}

void FrameRenderer::fill_rect(Rect local, const Affine2& to_pixels, const Picture* picture,
                              SDL_Color colour, Source source) {
    if (colour.a == 0) return;
    const Rect held = picture ? held_part(local, *picture) : local;
    if (copy_rect(held, to_pixels, picture, colour, source)) return;
    if (picture && source.steady && on_cpu_) {
        if (!unhashed_) {
            mix(held);
            mix(to_pixels);
            hash_.mix(picture);
            hash_.mix(static_cast<int>(pack(colour)));
        }
        if (hashing_ ||
            turned_.draw(source.owner, *picture, source.repainted, held, to_pixels, colour, clip_))
            return;
        const Unhashed quiet(*this);
        fill(rect_outline(local), to_pixels, picture, local, colour);
        return;
    }
    fill(rect_outline(local), to_pixels, picture, local, colour);
}

SDL_Rect FrameRenderer::pixel_rect(Rect local, const Affine2& to_pixels) {
    const Vec2 p = to_pixels.apply({local.x, local.y});
    const Vec2 q = to_pixels.apply({local.x + local.w, local.y + local.h});
    const int x0 = static_cast<int>(std::lround(std::min(p.x, q.x)));
    const int y0 = static_cast<int>(std::lround(std::min(p.y, q.y)));
    return {x0, y0, static_cast<int>(std::lround(std::max(p.x, q.x))) - x0,
            static_cast<int>(std::lround(std::max(p.y, q.y))) - y0};
}

void FrameRenderer::fill_pixels(const SDL_Rect& r, SDL_Color colour) {
    if (r.w <= 0 || r.h <= 0) return;
    if (colour.a < 255 && on_cpu_ && translucent_.fill(r, colour)) return;
    SDL_SetRenderDrawBlendMode(renderer_,
                               colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer_, &r);
}

void FrameRenderer::copy_picture(const Picture& p, const SDL_Rect& to, SDL_Color colour,
                                 const SDL_Rect* part) {
    SDL_SetTextureColorMod(p.texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(p.texture, colour.a);
    const bool blend = !p.opaque || colour.a < 255;
    SDL_SetTextureBlendMode(p.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, p.texture, part, &to);
}

// On the software renderer a rectangle copy costs a fraction of the same rectangle as
// triangles (an opaque picture at its own size is a plain copy); a mirrored or tinted one is a
// copy of its prepared variant once it has one, else a flipped or colour-modulated copy (the
// renderer's slow paths). Turned pictures are not rectangles on screen: fill_rect resamples them
// (SDL's rotating copy costs as much as triangles and filters the edges).
bool FrameRenderer::copy_rect(Rect r, const Affine2& m, const Picture* picture, SDL_Color colour,
                              Source source) {
    if (m.b != 0.0f || m.c != 0.0f) return false;
    if (!unhashed_) {
        mix(r);
        mix(m);
        hash_.mix(picture);
        hash_.mix(static_cast<int>(pack(colour)));
    }
    if (hashing_) return true;
    const SDL_Rect px = pixel_rect(r, m);
    if (!picture) {
        fill_pixels(px, colour);
        return true;
    }
    // Pixel rows grow downwards: an upright picture has m.d < 0, unless its rows are stored
    // from the bottom.
    const bool flip_x = m.a < 0.0f, flip_y = (m.d > 0.0f) != picture->bottom_up;
    const bool resized = px.w != picture->width || px.h != picture->height;
    // A resized copy is at most as large as the output: a picture zoomed far past the screen
    // is left to the renderer.
    const bool fits = px.w <= output_w_ && px.h <= output_h_;
    if (on_cpu_ && source.steady && fits && (!is_white(colour) || flip_x || flip_y || resized))
        if (const Picture* v = variants_.variant(*picture, colour, flip_x, flip_y, px.w, px.h,
                                                 source.repainted, clip_)) {
            copy_picture(*v, px, {255, 255, 255, colour.a});
            return true;
        }
    if (!flip_x && !flip_y) {
        copy_picture(*picture, px, colour);
        return true;
    }
    SDL_Texture* t = picture->texture;
    SDL_SetTextureColorMod(t, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(t, colour.a);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer_, t, nullptr, &px, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

// A plain rectangle with rounded corners, upright on screen: three bands filled as rectangles
// and four corners copied from an ellipse picture. The parts meet on whole pixels and do not
// overlap, so a translucent panel blends once everywhere.
bool FrameRenderer::fill_rounded(Rect r, float radius, const Affine2& m, SDL_Color colour) {
    if (m.b != 0.0f || m.c != 0.0f) return false;
    const float rad = std::min({radius, r.w / 2, r.h / 2});
    if (!unhashed_) {
        mix(r);
        mix(m);
        hash_.mix(rad);
        hash_.mix(static_cast<int>(pack(colour)));
    }
    if (hashing_) return true;
    auto edges = [](float a, float b, float c, float d, float scale, float offset) {
        std::array<int, 4> e{};
        const float v[4] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) e[i] = static_cast<int>(std::lround(v[i] * scale + offset));
        if (scale < 0.0f) std::reverse(e.begin(), e.end());
        return e;
    };
    const auto x = edges(r.x, r.x + rad, r.x + r.w - rad, r.x + r.w, m.a, m.tx);
    const auto y = edges(r.y, r.y + rad, r.y + r.h - rad, r.y + r.h, m.d, m.ty);
    fill_pixels({x[0], y[1], x[3] - x[0], y[2] - y[1]}, colour);
    fill_pixels({x[1], y[0], x[2] - x[1], y[1] - y[0]}, colour);
    fill_pixels({x[1], y[2], x[2] - x[1], y[3] - y[2]}, colour);
    const int left = x[1] - x[0], right = x[3] - x[2], top = y[1] - y[0], bottom = y[3] - y[2];
    const bool white = is_white(colour);
    auto corner = [&](int rx, int ry, bool right_side, bool bottom_side, int dx, int dy) {
        if (rx <= 0 || ry <= 0) return;
        const Picture* e = textures_.ellipse(rx, ry);
        if (!e) return;
        const SDL_Rect src{right_side ? rx : 0, bottom_side ? ry : 0, rx, ry};
        const SDL_Rect dst{dx, dy, rx, ry};
        // The white ellipse in the panel's colour, when the frame prepares one.
        const Picture* tinted =
            on_cpu_ && !white
                ? variants_.variant(*e, colour, false, false, e->width, e->height, false, clip_)
                : nullptr;
        if (tinted)
            copy_picture(*tinted, dst, {255, 255, 255, colour.a}, &src);
        else
            copy_picture(*e, dst, colour, &src);
    };
    corner(left, top, false, false, x[0], y[0]);
    corner(right, top, true, false, x[2], y[0]);
    corner(left, bottom, false, true, x[0], y[2]);
    corner(right, bottom, true, true, x[2], y[2]);
    return true;
}

SDL_Rect FrameRenderer::bounds_in_pixels(Rect r, const Affine2& to_pixels) const {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : rect_outline(r)) {
        const Vec2 q = to_pixels.apply(p);
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    const int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
    return {ix, iy, static_cast<int>(std::ceil(x1)) - ix, static_cast<int>(std::ceil(y1)) - iy};
}

void FrameRenderer::fill(const std::vector<Vec2>& fan, const Affine2& to_pixels,
                         const Picture* picture, Rect uv_rect, SDL_Color colour) {
    if (fan.size() < 3 || colour.a == 0) return;
    vertices_.clear();
    indices_.clear();
    // A texture that holds only part of its picture covers only that part of the fan: each
    // triangle is cut to it and drawn as a fan of its own.
    const bool part = picture && !picture->whole();
    std::vector<Vec2> points;
    if (part) {
        uv_rect = held_part(uv_rect, *picture);
        for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
            const std::vector<Vec2> piece = cut_to({fan[0], fan[i], fan[i + 1]}, uv_rect);
            const int first = static_cast<int>(points.size());
            for (std::size_t k = 1; k + 1 < piece.size(); ++k)
                for (int v : {first, first + static_cast<int>(k), first + static_cast<int>(k) + 1})
                    indices_.push_back(v);
            points.insert(points.end(), piece.begin(), piece.end());
        }
    }
    for (Vec2 p : part ? points : fan) {
        const Vec2 q = to_pixels.apply(p);
        SDL_Vertex v{{q.x, q.y}, colour, {0.0f, 0.0f}};
        if (picture) {
            // SDL refuses the whole call for a coordinate a rounding step outside 0..1.
            const float u = clamp01((p.x - uv_rect.x) / uv_rect.w);
            const float up = clamp01((p.y - uv_rect.y) / uv_rect.h);
            v.tex_coord = {u, picture->bottom_up ? up : 1.0f - up};
        }
        vertices_.push_back(v);
        if (unhashed_) continue;
        hash_.mix(v.position.x);
        hash_.mix(v.position.y);
        hash_.mix(v.tex_coord.x);
        hash_.mix(v.tex_coord.y);
    }
    if (!unhashed_) {
        hash_.mix(picture);
        hash_.mix(static_cast<int>(pack(colour)));
    }
    if (hashing_) return;
    if (!part)
        for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
            indices_.push_back(0);
            indices_.push_back(i);
            indices_.push_back(i + 1);
        }
    if (indices_.empty()) return;
    // Untextured triangles blend by the renderer's draw mode, which other fills change.
    if (picture)
        SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_BLEND);
    else
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, picture ? picture->texture : nullptr, vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void FrameRenderer::draw_sprite(const SpriteRenderer& s, const Affine2& to_pixels,
                                const Look& look) {
    const bool repainted = repainted_since_drawn(s.sprite);
    const Picture* p = picture_of(s.sprite, sprite_scale(s.sprite, to_pixels));
    if (!p) return;
    fill_rect(sprite_rect(s.sprite, *p), to_pixels, p, shade(s.color, look.tone),
              {&s, true, repainted});
}

void FrameRenderer::draw_masked(const SpriteRenderer& s, const Affine2& to_pixels,
                                const Look& look) {
    const bool inside = s.mask_interaction == MaskInteraction::VisibleInsideMask;
    std::vector<const Mask*> active;
    for (const Mask& m : masks_)
        if (s.sorting_order >= m.mask->back_order && s.sorting_order <= m.mask->front_order)
            active.push_back(&m);
    if (active.empty()) {
        if (!inside) draw_sprite(s, to_pixels, look);
        return;
    }
    if (!mask_baker_.available()) {
        if (!warned_no_masks_)
            engine_.log().warn("this renderer cannot draw into textures; sprite masks are ignored");
        warned_no_masks_ = true;
        draw_sprite(s, to_pixels, look);
        return;
    }
    const bool repainted = repainted_since_drawn(s.sprite);
    const Picture* p = picture_of(s.sprite, sprite_scale(s.sprite, to_pixels));
    if (!p) return;
    const Rect r = held_part(sprite_rect(s.sprite, *p), *p);
    const SDL_Color colour = shade(s.color, look.tone);
    // What the baked picture depends on stands for it in the hash.
    hash_.mix(inside ? 1 : 0);
    hash_.mix(p);
    mix(r);
    mix(to_pixels);
    hash_.mix(static_cast<int>(pack(colour)));
    for (const Mask* m : active) {
        hash_.mix(m->mask);
        mix(m->to_pixels);
    }
    if (hashing_ && !preparing_now()) return;
    // The sprite's local units to its texture pixels (row 0 at the top, unless stored bottom up).
    const float sx = static_cast<float>(p->width) / r.w, sy = static_cast<float>(p->height) / r.h;
    const Affine2 to_texture = p->bottom_up
                                   ? Affine2{sx, 0.0f, 0.0f, sy, -r.x * sx, -r.y * sy}
                                   : Affine2{sx, 0.0f, 0.0f, -sy, -r.x * sx, (r.y + r.h) * sy};
    const Affine2 from_pixels = to_texture * to_pixels.inverse();
    placements_.clear();
    for (const Mask* m : active)
        if (const Picture* sil =
                textures_.silhouette(m->mask->sprite, sprite_scale(m->mask->sprite, m->to_pixels)))
            placements_.push_back({sil, held_part(sprite_rect(m->mask->sprite, *sil), *sil),
                                   from_pixels * m->to_pixels});
    const MaskBaker::Baking baked =
        mask_baker_.baked(&s, *p, inside, repainted, placements_, clip_);
    if (!baked.picture) return;
    const Unhashed quiet(*this);
    fill_rect(r, to_pixels, baked.picture, colour, {&s, true, baked.fresh});
}

void FrameRenderer::draw_image(const Image& image, const Object& o, const Affine2& to_pixels,
                               const Look& look) {
    Rect r = o.transform.local_rect();
    const Picture* p = nullptr;
    bool repainted = false;
    if (!image.sprite.empty()) {
        repainted = repainted_since_drawn(image.sprite);
        p = picture_of(image.sprite, image_scale(image.sprite, r, to_pixels));
        if (!p) return;
        if (image.preserve_aspect) r = fit_aspect(r, image.sprite, *p);
    }
    const SDL_Color colour = shade(image.color, look.tone);
    const float radius = p ? 0.0f : image.corner_radius;
    if (image.fill_amount() > 0.0f &&
        (image.fill_method == FillMethod::None || image.fill_amount() >= 1.0f)) {
        if (radius <= 0.0f) {
            fill_rect(r, to_pixels, p, colour, {&image, true, repainted});
            return;
        }
        if (colour.a == 0 || fill_rounded(r, radius, to_pixels, colour)) return;
    }
    fill(fill_fan(rounded_rect_outline(r, radius), r, image.fill_method, image.fill_amount()),
         to_pixels, p, r, colour);
}

void FrameRenderer::draw_text(const Text& text, const Object& o, const Affine2& to_pixels,
                              const Look& look) {
    const Vec2 up = to_pixels.apply_vector({0.0f, 1.0f});
    const float pixels_per_unit = std::sqrt(up.x * up.x + up.y * up.y);
    const int size = static_cast<int>(std::lround(text.font_size * pixels_per_unit));
    if (size < 2) return;
    const Rect r = o.transform.local_rect();
    const int wrap = o.transform.has_rect()
                         ? std::max(1, static_cast<int>(std::lround(r.w * pixels_per_unit)))
                         : 0;
    const SDL_Color colour = shade(text.color, look.tone);
    // The text in the child's language: content writes it in the source language.
    const Assets* assets = engine_.services().assets_ptr;
    const std::string& shown = assets ? assets->text(text.text) : text.text;
    // The text's picture is made only when drawn: its inputs stand for it in the hash.
    hash_.mix(shown);
    for (int v :
         {size, wrap, static_cast<int>(text.align), static_cast<int>(colour.r),
          static_cast<int>(colour.g), static_cast<int>(colour.b), static_cast<int>(colour.a)})
        hash_.mix(v);
    mix(to_pixels);
    mix(r);
    if (hashing_ && !preparing_now()) return;
    const Picture* p = texts_.get(shown, size, colour, wrap, text.align);
    if (!p) return;
    const float w = static_cast<float>(p->width) / pixels_per_unit;
    const float h = static_cast<float>(p->height) / pixels_per_unit;
    const float x = text.align == TextAlign::Left    ? r.x
                    : text.align == TextAlign::Right ? r.x + r.w - w
                                                     : r.x + (r.w - w) / 2;
    const Unhashed quiet(*this);
    fill_rect({x, r.y + (r.h - h) / 2, w, h}, to_pixels, p, {255, 255, 255, colour.a},
              {&text, true});
}

void FrameRenderer::draw_particles(const ParticleSystem& ps, const Look& look) {
    for (const Particle& pt : ps.particles()) {
        const Sprite* sprite = nullptr;
        if (pt.sprite_index >= 0 && pt.sprite_index < static_cast<int>(ps.sprites.size()))
            sprite = &ps.sprites[static_cast<std::size_t>(pt.sprite_index)];
        const Picture* p = sprite ? picture_of(*sprite, 1.0f) : nullptr;
        float aspect = 1.0f;
        if (p) {
            const Rect r = sprite_rect(*sprite, *p);
            aspect = r.w / r.h;
        } else {
            p = textures_.soft_dot();
            if (!p) return;
        }
        const Affine2 m = world_to_pixels_ * look.press *
                          Affine2::trs(pt.position, pt.rotation, {pt.size * aspect, pt.size});
        fill_rect({-0.5f, -0.5f, 1.0f, 1.0f}, m, p, shade(pt.color, look.tone),
                  {nullptr, !sprite || !sprite->pixels});
    }
}

}  // namespace nestling
