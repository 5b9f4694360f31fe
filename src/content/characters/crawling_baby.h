#pragma once
// The baby crawling to the right on hands and knees, in its mint romper (the
// characters/baby_crawl_* pictures): its body and head, and the four limbs (each a picture
// cropped to it) on joints at the shoulders and hips, all under one child "Pose". The Animator's
// one state, "BabyCrawl", swings the limbs in diagonal pairs, bobs the pose and blinks, in a loop
// of 3 s.
//
// The root carries nothing else, so a scene may put a body and colliders on it. Its origin is
// the centre of the picture frame; the hands and knees rest kFeetBelow under it.
#include <string>

#include "platform/core/math.h"

namespace nestling {

class Assets;
class Object;

struct CrawlingBaby {
    // Pixels of the pictures per local unit of the baby: 2.43 x 1.91 units.
    static constexpr float kPixelsPerUnit = 115.0f;
    static constexpr float kFeetBelow = 104.0f / kPixelsPerUnit;  // frame centre to the ground
    static constexpr float kCrawlPeriod = 0.6f;                   // seconds per stride
};

// The baby as a child of `parent` at a local point, drawn from `order` to `order` + 3.
Object& add_crawling_baby(Object& parent, const std::string& name, Assets& art, Vec2 at, int order);

}  // namespace nestling
