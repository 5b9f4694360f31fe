#include "content/characters/crawling_baby.h"

#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/animator.h"
#include "platform/render/sprite_renderer.h"

namespace nestling {
namespace {

// The parts' shared frame, in pixels, y down: 280 x 220 with its centre at (140, 110).
constexpr Vec2 kFrameCentre{140.0f, 110.0f};

// A frame point as a local offset from the frame's centre.
Vec3 local(Vec2 frame_px) {
    return {(frame_px.x - kFrameCentre.x) / CrawlingBaby::kPixelsPerUnit,
            (kFrameCentre.y - frame_px.y) / CrawlingBaby::kPixelsPerUnit, 0.0f};
}

Sprite part(Assets& art, const std::string& path) {
    Sprite s = art.picture(path);
    s.pixels_per_unit = CrawlingBaby::kPixelsPerUnit;
    return s;
}

// A limb turning about `pivot` (frame pixels): a joint there, and the limb's picture on it at
// its place in the frame. The picture is cropped to the limb: `crop` is its rectangle in the
// frame (left, top, width, height), so that a turned limb draws no empty pixels.
struct Crop {
    float x, y, w, h;
};
void add_limb(Object& pose, const std::string& name, Assets& art, const std::string& path,
              Vec2 pivot, Crop crop, int order) {
    Object& joint = pose.create_child(name + "Joint");
    joint.transform.set_local_position(local(pivot));
    Object& limb = joint.create_child(name);
    limb.transform.set_local_position(local({crop.x + crop.w / 2, crop.y + crop.h / 2}) -
                                      local(pivot));
    limb.add<SpriteRenderer>(part(art, path), order);
}

Clip crawl_clip() {
    // Five strides to a blink: the near arm swings with the far leg, the far arm with the near
    // leg, and the body dips at every step.
    constexpr int kStrides = 5;
    constexpr float p = CrawlingBaby::kCrawlPeriod;
    return {.tracks = {
                repeat(wiggle(16.0f, p, "Pose/NearArmJoint"), kStrides),
                repeat(wiggle(-16.0f, p, "Pose/FarArmJoint"), kStrides),
                repeat(wiggle(-12.0f, p, "Pose/NearLegJoint"), kStrides),
                repeat(wiggle(12.0f, p, "Pose/FarLegJoint"), kStrides),
                repeat(bob(0.04f, p * 0.5f, "Pose"), kStrides * 2),
                blink("Pose/Body/BabyBlink", 0.15f, p * kStrides - 0.15f),
            }};
}

}  // namespace

Object& add_crawling_baby(Object& parent, const std::string& name, Assets& art, Vec2 at,
                          int order) {
    Object& baby = parent.create_child(name);
    baby.transform.set_local_position({at.x, at.y, 0.0f});
    Object& pose = baby.create_child("Pose");
    add_limb(pose, "FarLeg", art, "characters/baby_crawl_leg_far", {76, 132}, {18, 110, 96, 106},
             order);
    add_limb(pose, "FarArm", art, "characters/baby_crawl_arm_far", {160, 128}, {132, 106, 50, 114},
             order);
    Object& body = pose.create_child("Body");
    body.add<SpriteRenderer>(part(art, "characters/baby_crawl_body"), order + 1);
    Object& blink = body.create_child("BabyBlink");
    blink.add<SpriteRenderer>(part(art, "characters/baby_crawl_blink"), order + 2);
    blink.set_active(false);
    add_limb(pose, "NearLeg", art, "characters/baby_crawl_leg_near", {92, 140}, {34, 118, 98, 102},
             order + 3);
    add_limb(pose, "NearArm", art, "characters/baby_crawl_arm_near", {182, 134},
             {160, 112, 60, 108}, order + 3);
    baby.add<Animator>().add_state("BabyCrawl", crawl_clip());
    return baby;
}

}  // namespace nestling
