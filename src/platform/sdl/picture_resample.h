#pragma once
// A part of a picture made smaller, once, to the size the window shows it: every output pixel
// the average of the source area it covers (a box filter, exact for any ratio, a copy at 1),
// weighted by alpha so that the colour of transparent pixels does not bleed into the edges.
// Drawn at that size, an upright picture is a plain copy instead of a scaled one, and holds the
// pixels it shows rather than the baked ones. Runs on the decoding threads: it touches no
// renderer.
#include <SDL.h>

namespace nestling {

// The picture resampled to `width` x `height` (each at least 1 and at most the source's), and
// of that only the rectangle `part` (in the resampled picture's pixels): the same pixels as
// resampling the whole and cutting it. From an ARGB8888 surface, in `format`: ARGB8888
// (straight alpha, as SDL blends it) or, for opaque pictures, RGB888. nullptr when it cannot be
// made.
SDL_Surface* resample_picture(SDL_Surface* source, int width, int height, SDL_Rect part,
                              Uint32 format);

// The smallest rectangle of an ARGB8888 surface outside which every pixel is fully transparent
// (1 x 1 at the origin when all of it is).
SDL_Rect visible_part(SDL_Surface* source);

}  // namespace nestling
