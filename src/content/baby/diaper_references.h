#pragma once
// The pictures the diaper's brushes reveal. A brush copies every pixel of its reference, alpha
// included, so each reference is cut to the diaper's silhouette (its alpha): outside the
// diaper it is clear, and paint never spills past the diaper's edge, however a stroke goes.
#include <memory>

#include "platform/render/pixel_texture.h"

namespace nestling::diaper {

// The silhouette filled with one colour.
std::shared_ptr<PixelTexture> solid_reference(const PixelTexture& silhouette, Rgba8 colour);
// The pattern where the silhouette is (its alpha times the silhouette's): between its motifs
// the pattern stays clear, so the colour under it shows through.
std::shared_ptr<PixelTexture> pattern_reference(const PixelTexture& silhouette,
                                                const PixelTexture& pattern);

}  // namespace nestling::diaper
