/*
 * Cuts a sprite by its masks and keeps the result for each owner, to be drawn later as one
 * picture. baked() asks same_place() whether the stored inputs still match; if not, bake() reads
 * the sprite's pixels through a scratch target, draws the masks' silhouettes there, reads those
 * too and merges both into the alpha on the CPU. The caller's render target is replaced meanwhile,
 * and baked() puts it back. The pictures belong to baked_ and last until release() or the
 * destructor.
 */
#include "platform/sdl/mask_baker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl/picture_pixels.h"

namespace nestling {
namespace {

// How far a mask may drift on its sprite and still count as in place: the maps are products of
// the frame's transforms, whose rounding moves them a little as the sprite moves.
constexpr float kDriftPixels = 0.01f;
// Scale terms multiply local coordinates, so their limit is tighter: 1e-4 over 100 units already
// moves a point by 0.01 pixel.
constexpr float kDriftScale = 1e-4f;

bool near(const Affine2& m, const Affine2& n) {
    auto close = [](float x, float y, float tolerance) { return std::abs(x - y) <= tolerance; };
    return close(m.a, n.a, kDriftScale) && close(m.b, n.b, kDriftScale) &&
           close(m.c, n.c, kDriftScale) && close(m.d, n.d, kDriftScale) &&
           close(m.tx, n.tx, kDriftPixels) && close(m.ty, n.ty, kDriftPixels);
}

void destroy(Picture& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    p = {};
}

}  // namespace

MaskBaker::~MaskBaker() { release(); }

void MaskBaker::release() {
    for (auto& [owner, b] : baked_) destroy(b.picture);
    baked_.clear();
}

bool MaskBaker::available() { return SDL_RenderTargetSupported(renderer_) == SDL_TRUE; }

bool MaskBaker::same_place(const Baked& b, const Picture& sprite, bool visible_inside,
                           std::span<const Placement> masks) {
    if (b.sprite != &sprite || b.visible_inside != visible_inside || !b.picture.texture ||
        b.masks.size() != masks.size())
        return false;
    // Masks are compared pairwise, so the same masks in another order bake again. Rectangles must
    // match exactly; only the maps get a tolerance.
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const Placement &was = b.masks[i], &now = masks[i];
        if (was.silhouette != now.silhouette || !(was.rect.x == now.rect.x) ||
            !(was.rect.y == now.rect.y) || !(was.rect.w == now.rect.w) ||
            !(was.rect.h == now.rect.h) || !near(was.to_texture, now.to_texture))
            return false;
    }
    return true;
}

MaskBaker::Baking MaskBaker::baked(const void* owner, const Picture& sprite, bool visible_inside,
                                   bool repainted, std::span<const Placement> masks,
                                   const SDL_Rect& frame_clip) {
    // A new owner gets an empty entry, whose null sprite fails same_place(). Map nodes do not
    // move, so a returned pointer stays good while other owners are added.
    Baked& b = baked_[owner];
    if (!repainted && same_place(b, sprite, visible_inside, masks)) return {&b.picture, false};
    SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
    const bool made = bake(b, sprite, visible_inside, masks);
    SDL_SetRenderTarget(renderer_, frame);
    // The clip applies to the current target, so it is set only once the frame is back, after a
    // failed bake too.
    SDL_RenderSetClipRect(renderer_, &frame_clip);
    if (!made) return {};
    return {&b.picture, true};
}

void MaskBaker::draw_silhouette(const Placement& m) {
    SDL_Texture* t = m.silhouette->texture;
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const Rect& r = m.rect;
    const Affine2& to = m.to_texture;
    // A mask upright on its sprite (as the map's rounding leaves it) is a scaled copy, many
    // times cheaper than triangles on the software renderer.
    if (std::abs(to.b) <= kDriftScale * std::abs(to.a) &&
        std::abs(to.c) <= kDriftScale * std::abs(to.d)) {
        // Opposite corners change sides under a mirroring map, hence min and abs: with a = -2 and
        // tx = 100, x from 0 to 10 gives 100 and 80, so the copy starts at 80 and is 20 wide.
        const Vec2 p = to.apply({r.x, r.y}), q = to.apply({r.x + r.w, r.y + r.h});
        const SDL_FRect dst{std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x),
                            std::abs(q.y - p.y)};
        // A top-down picture under a negative d, or a bottom-up one under a positive d, already
        // has its first row at the smaller y and needs no vertical flip.
        const bool flip_x = to.a < 0.0f, flip_y = (to.d > 0.0f) != m.silhouette->bottom_up;
        const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, t, nullptr, &dst, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const float top = m.silhouette->bottom_up ? 1.0f : 0.0f;
    const std::array<Vec2, 4> corners{
        {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}};
    const std::array<SDL_FPoint, 4> uv{{{0, 1 - top}, {1, 1 - top}, {1, top}, {0, top}}};
    std::array<SDL_Vertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 p = to.apply(corners[i]);
        v[i] = {{p.x, p.y}, {255, 255, 255, 255}, uv[i]};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v.data(), 4, kIndices, 6);
}

bool MaskBaker::bake(Baked& b, const Picture& sprite, bool visible_inside,
                     std::span<const Placement> masks) {
    const int w = sprite.width, h = sprite.height;
    if (w <= 0 || h <= 0) return false;
    SDL_Texture* scratch =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!scratch) return false;
    const SDL_Rect all{0, 0, w, h};
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // Scratch for this bake only: a scene's bakes are few, its frames many.
    std::vector<Uint32> pixels(n), cover(n);
    const int pitch = w * 4;
    // The sprite's own pixels, alpha and all.
    bool read = read_back(renderer_, sprite, scratch, pixels.data());

    // The masks' coverage: their white silhouettes over black.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The scratch is still the target, unclipped, as read_back() left it. Black replaces the
    // sprite there, so the sprite has to be read first.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &all);
    for (const Placement& m : masks) draw_silhouette(m);
    read = read && SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, cover.data(),
                                        pitch) == 0;
    SDL_DestroyTexture(scratch);
    if (!read) return false;

    for (std::size_t i = 0; i < n; ++i) {
        const Uint32 p = pixels[i];
        // White blended over opaque black keeps the three colour channels equal, so red alone
        // gives the coverage. Overlapping masks approach 255 without passing it.
        const Uint32 m = (cover[i] >> 16) & 0xffu;
        const Uint32 keep = visible_inside ? m : 255u - m;
        // Adding 127 rounds to nearest: alpha 200 with coverage 128 gives (25600 + 127) / 255 =
        // 100.
        const Uint32 alpha = ((p >> 24) * keep + 127u) / 255u;
        pixels[i] = (p & 0x00ffffffu) | alpha << 24;
    }
    // A bake of unchanged size reuses the texture, so the handle stays the same while its pixels
    // change; callers learn of that through fresh.
    if (b.picture.texture && (b.picture.width != w || b.picture.height != h)) destroy(b.picture);
    if (!b.picture.texture) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t) return false;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        b.picture = {t, w, h, sprite.bottom_up, false};
    }
    SDL_UpdateTexture(b.picture.texture, nullptr, pixels.data(), pitch);
    b.sprite = &sprite;
    b.visible_inside = visible_inside;
    b.masks.assign(masks.begin(), masks.end());
    return true;
}

}  // namespace nestling
