#include "platform/sdl/turned_pictures.h"

#include <algorithm>
#include <cmath>

namespace nestling {
namespace {

// Results are made a little larger than asked, so that a box that grows by a pixel as its
// picture turns does not make a new texture every frame.
constexpr int kSizeStep = 32;

int rounded_up(int v) { return (v + kSizeStep - 1) / kSizeStep * kSizeStep; }

Uint32 pack(SDL_Color c) {
    return static_cast<Uint32>(c.a) << 24 | static_cast<Uint32>(c.r) << 16 |
           static_cast<Uint32>(c.g) << 8 | static_cast<Uint32>(c.b);
}

// The whole output pixels the map takes the local rectangle to, within the clip.
SDL_Rect box_of(Rect r, const Affine2& m, const SDL_Rect& clip) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p :
         {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
        const Vec2 q = m.apply(p);
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    // Far off screen, the floats would not fit an int: nothing of it is inside the clip.
    auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e7f, 1e7f)); };
    const SDL_Rect box{whole(std::floor(x0)), whole(std::floor(y0)),
                       whole(std::ceil(x1)) - whole(std::floor(x0)),
                       whole(std::ceil(y1)) - whole(std::floor(y0))};
    SDL_Rect out{};
    if (!SDL_IntersectRect(&box, &clip, &out)) return {};
    return out;
}

}  // namespace

TurnedPictures::~TurnedPictures() { release(); }

void TurnedPictures::release() {
    for (auto& [owner, r] : results_)
        if (r.texture) SDL_DestroyTexture(r.texture);
    results_.clear();
    if (scratch_.texture) SDL_DestroyTexture(scratch_.texture);
    scratch_ = {};
}

void TurnedPictures::end_frame() {
    ++frame_;
    // Results only compare the pixels they came from (address and version), never read them.
    for (auto it = results_.begin(); it != results_.end();) {
        if (frame_ - it->second.last_used > PicturePixels::kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = results_.erase(it);
        } else {
            ++it;
        }
    }
}

bool TurnedPictures::same(const Inputs& a, const Inputs& b) {
    const Rect &p = a.local, &q = b.local;
    const Affine2 &m = a.to_pixels, &n = b.to_pixels;
    return a.pixels == b.pixels && a.version == b.version && a.colour == b.colour &&
           SDL_RectEquals(&a.box, &b.box) && p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h &&
           m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

bool TurnedPictures::fit(Result& r, int w, int h) {
    if (r.texture && r.width >= w && r.height >= h) return true;
    if (r.texture) SDL_DestroyTexture(r.texture);
    r = {};
    const int tw = rounded_up(w), th = rounded_up(h);
    r.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, tw, th);
    if (!r.texture) return false;
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    r.width = tw;
    r.height = th;
    return true;
}

// Each output pixel takes the texel under its centre, its colour times the tint and its alpha
// times the tint's alpha (in whole steps of 1/255, as SDL's own modulation rounds); pixels whose
// centre is off the picture are transparent. Along a row the texel moves by a constant step, so
// the row's span over the picture is solved for first and walked in 16.16 fixed point.
void TurnedPictures::resample(const PicturePixels::Pixels& source, const Picture& picture, Rect r,
                              const Affine2& to_pixels, SDL_Color colour, const SDL_Rect& box,
                              Uint32* out, int pitch) {
    const int w = picture.width, h = picture.height;
    // Local units to texture pixels, row 0 at the top unless the picture is stored bottom up.
    const float sx = static_cast<float>(w) / r.w, sy = static_cast<float>(h) / r.h;
    const Affine2 to_texture = picture.bottom_up
                                   ? Affine2{sx, 0.0f, 0.0f, sy, -r.x * sx, -r.y * sy}
                                   : Affine2{sx, 0.0f, 0.0f, -sy, -r.x * sx, (r.y + r.h) * sy};
    const Affine2 from_pixels = to_texture * to_pixels.inverse();
    const float du = from_pixels.a, dv = from_pixels.b;
    constexpr float kOne = 65536.0f;
    const auto step_u = static_cast<std::int32_t>(std::llround(du * kOne));
    const auto step_v = static_cast<std::int32_t>(std::llround(dv * kOne));
    const bool plain = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
    const Uint32* src = source.argb.data();
    for (int y = 0; y < box.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(out) +
                                              static_cast<std::ptrdiff_t>(y) * pitch);
        const Vec2 uv = from_pixels.apply(
            {static_cast<float>(box.x) + 0.5f, static_cast<float>(box.y + y) + 0.5f});
        // The columns x of the row with 0 <= uv + x step < size, for both coordinates.
        float lo = 0.0f, hi = static_cast<float>(box.w);
        auto within = [&lo, &hi](float start, float step, float size) {
            if (step == 0.0f) {
                if (!(start >= 0.0f && start < size)) hi = lo;
                return;
            }
            float enter = -start / step, leave = (size - start) / step;
            if (step < 0.0f) std::swap(enter, leave);
            lo = std::max(lo, enter);
            hi = std::min(hi, leave);
        };
        within(uv.x, du, static_cast<float>(w));
        within(uv.y, dv, static_cast<float>(h));
        // The texel of column x, in 16.16 fixed point: exact, so that the span's ends can be
        // settled by testing them (the solved bounds may be a column out by rounding).
        const std::int64_t u0 = std::llround(uv.x * kOne), v0 = std::llround(uv.y * kOne);
        auto on_picture = [&](int x) {
            const std::int64_t tu = (u0 + x * std::int64_t{step_u}) >> 16;
            const std::int64_t tv = (v0 + x * std::int64_t{step_v}) >> 16;
            return tu >= 0 && tu < w && tv >= 0 && tv < h;
        };
        const float columns = static_cast<float>(box.w);
        int x0 = static_cast<int>(std::ceil(std::clamp(lo, 0.0f, columns)));
        int x1 = std::max(x0, static_cast<int>(std::ceil(std::clamp(hi, 0.0f, columns))));
        while (x0 < x1 && !on_picture(x0)) ++x0;
        while (x1 > x0 && !on_picture(x1 - 1)) --x1;
        if (x0 == x1 && x0 < box.w && on_picture(x0)) ++x1;
        while (x0 > 0 && on_picture(x0 - 1)) --x0;
        while (x1 < box.w && on_picture(x1)) ++x1;
        std::fill(row, row + x0, 0u);
        std::fill(row + x1, row + box.w, 0u);
        auto u = static_cast<std::int32_t>(u0 + x0 * std::int64_t{step_u});
        auto v = static_cast<std::int32_t>(v0 + x0 * std::int64_t{step_v});
        for (int x = x0; x < x1; ++x, u += step_u, v += step_v) {
            const Uint32 p = src[static_cast<std::size_t>(v >> 16) * static_cast<std::size_t>(w) +
                                 static_cast<std::size_t>(u >> 16)];
            if (plain) {
                row[x] = p;
                continue;
            }
            const Uint32 a = (p >> 24) * colour.a / 255, red = ((p >> 16) & 0xffu) * colour.r / 255,
                         green = ((p >> 8) & 0xffu) * colour.g / 255,
                         blue = (p & 0xffu) * colour.b / 255;
            row[x] = a << 24 | red << 16 | green << 8 | blue;
        }
    }
}

bool TurnedPictures::draw(const void* owner, const Picture& picture, bool repainted, Rect local,
                          const Affine2& to_pixels, SDL_Color colour, const SDL_Rect& clip) {
    // Texels are walked in 16.16 fixed point: pictures and steps must fit it.
    constexpr int kLargest = 1 << 14;
    if (local.w <= 0.0f || local.h <= 0.0f || picture.width >= kLargest ||
        picture.height >= kLargest)
        return false;
    const Affine2 from_pixels = to_pixels.inverse();
    const float step =
        std::max(std::abs(from_pixels.a) * static_cast<float>(picture.width) / local.w,
                 std::abs(from_pixels.b) * static_cast<float>(picture.height) / local.h);
    if (to_pixels.determinant() == 0.0f || !(step < kLargest)) return false;
    const SDL_Rect box = box_of(local, to_pixels, clip);
    if (box.w <= 0 || box.h <= 0) return true;  // nothing of it is inside the clip
    const PicturePixels::Pixels* pixels = pixels_.of(picture, repainted, clip);
    if (!pixels) return false;
    Result& r = owner ? results_[owner] : scratch_;
    const Inputs inputs{pixels, pixels->version, local, to_pixels, pack(colour), box};
    if (!r.drawn || !same(r.inputs, inputs)) {
        if (!fit(r, box.w, box.h)) return false;
        void* out = nullptr;
        int pitch = 0;
        const SDL_Rect area{0, 0, box.w, box.h};
        if (SDL_LockTexture(r.texture, &area, &out, &pitch) != 0) return false;
        resample(*pixels, picture, local, to_pixels, colour, box, static_cast<Uint32*>(out), pitch);
        SDL_UnlockTexture(r.texture);
        r.inputs = inputs;
        r.drawn = true;
    }
    r.last_used = frame_;
    const SDL_Rect area{0, 0, box.w, box.h};
    SDL_RenderCopy(renderer_, r.texture, &area, &box);
    return true;
}

}  // namespace nestling
