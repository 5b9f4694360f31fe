#include "platform/sdl/picture_resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace nestling {
namespace {

// What one output pixel of an axis takes from the source: `count` source pixels from `first`,
// the share of each among `weights` from `offset` (shares sum to 1).
struct Span {
    int first = 0, count = 0, offset = 0;
};
struct Axis {
    std::vector<Span> spans;
    std::vector<float> weights;
    int most = 0;  // the largest count
};

// Output pixel i covers the source interval [i s, (i + 1) s), s = from / to >= 1.
Axis axis(int from, int to) {
    Axis a;
    const double s = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double lo = i * s, hi = std::min(static_cast<double>(from), (i + 1) * s);
        Span span{static_cast<int>(std::floor(lo)), 0, static_cast<int>(a.weights.size())};
        for (int k = span.first; k < from && k < hi; ++k) {
            const double w = std::min(k + 1.0, hi) - std::max(static_cast<double>(k), lo);
            a.weights.push_back(static_cast<float>(w / s));
            ++span.count;
        }
        a.most = std::max(a.most, span.count);
        a.spans.push_back(span);
    }
    return a;
}

// One source row filtered along x: per output column, alpha and the colours times alpha.
void filter_row(const Uint32* row, const Axis& x, float* out) {
    for (const Span& span : x.spans) {
        float a = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
        for (int t = 0; t < span.count; ++t) {
            const Uint32 p = row[span.first + t];
            const float wa =
                x.weights[static_cast<std::size_t>(span.offset + t)] * static_cast<float>(p >> 24);
            a += wa;
            r += wa * static_cast<float>((p >> 16) & 0xffu);
            g += wa * static_cast<float>((p >> 8) & 0xffu);
            b += wa * static_cast<float>(p & 0xffu);
        }
        out[0] = a;
        out[1] = r;
        out[2] = g;
        out[3] = b;
        out += 4;
    }
}

Uint32 to_byte(float v) { return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)); }

const Uint32* row_of(SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                           static_cast<std::ptrdiff_t>(y) * s->pitch);
}

}  // namespace

SDL_Rect visible_part(SDL_Surface* source) {
    int x0 = source->w, y0 = source->h, x1 = -1, y1 = -1;
    for (int y = 0; y < source->h; ++y) {
        const Uint32* row = row_of(source, y);
        for (int x = 0; x < source->w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    if (x1 < 0) return {0, 0, 1, 1};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

SDL_Surface* resample_picture(SDL_Surface* source, int width, int height, SDL_Rect part,
                              Uint32 format) {
    if (source->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    if (width < 1 || height < 1 || width > source->w || height > source->h) return nullptr;
    if (part.x < 0 || part.y < 0 || part.w < 1 || part.h < 1 || part.x + part.w > width ||
        part.y + part.h > height)
        return nullptr;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return nullptr;
    // Both formats keep a pixel as 0xAARRGGBB in a 32-bit word (RGB888's top byte is padding).
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, format);
    if (out) {
        Axis x = axis(source->w, width), y = axis(source->h, height);
        x.spans.erase(x.spans.begin() + part.x + part.w, x.spans.end());
        x.spans.erase(x.spans.begin(), x.spans.begin() + part.x);
        y.spans.erase(y.spans.begin(), y.spans.begin() + part.y);
        const int out_rows = part.h, columns = part.w;
        // Filtered source rows, kept while the next output rows still need them: slot k % n
        // holds row k (a span of output row j never holds two rows of one slot).
        const int n = y.most + 1;
        const std::size_t row_floats = 4 * static_cast<std::size_t>(columns);
        std::vector<float> rows(row_floats * static_cast<std::size_t>(n));
        std::vector<int> held(static_cast<std::size_t>(n), -1);
        std::vector<float> sum(row_floats);
        for (int j = 0; j < out_rows; ++j) {
            const Span& span = y.spans[static_cast<std::size_t>(j)];
            std::fill(sum.begin(), sum.end(), 0.0f);
            for (int t = 0; t < span.count; ++t) {
                const int k = span.first + t;
                const auto slot = static_cast<std::size_t>(k % n);
                float* filtered = &rows[slot * row_floats];
                if (held[slot] != k) {
                    filter_row(row_of(source, k), x, filtered);
                    held[slot] = k;
                }
                const float w = y.weights[static_cast<std::size_t>(span.offset + t)];
                for (std::size_t i = 0; i < row_floats; ++i) sum[i] += w * filtered[i];
            }
            auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) +
                                                  static_cast<std::ptrdiff_t>(j) * out->pitch);
            for (int i = 0; i < columns; ++i) {
                const float* p = &sum[4 * static_cast<std::size_t>(i)];
                const Uint32 a = to_byte(p[0]);
                // The colour is the alpha-weighted mean; a pixel that is (almost) all
                // transparent keeps none.
                const float k = p[0] > 0.0f ? 1.0f / p[0] : 0.0f;
                dst[i] = a == 0 ? 0
                                : a << 24 | to_byte(p[1] * k) << 16 | to_byte(p[2] * k) << 8 |
                                      to_byte(p[3] * k);
            }
        }
    }
    return out;
}

}  // namespace nestling
