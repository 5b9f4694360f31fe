// The runner's world: the sky, the four landscape tiles, the baby crawling on its carrier, the
// bird, the camera with its shake, and the seven kinds of things that come along.
#include <array>
#include <string>

#include "content/characters/crawling_baby.h"
#include "content/common/celebration_effect.h"
#include "content/runner/runner_builders.h"
#include "kit/effects/shake.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/runner/car_collision.h"
#include "scenes/runner/scroll_background.h"

namespace nestling::runner {
namespace {

// The tiles: 8 x 10.4 units, sky and land, centred on the screen's middle line, the first one
// off to the left so that the one passing the left edge is always covered by the next.
constexpr float kTileWidth = 8.0f;
constexpr float kTileY = 0.0f;
constexpr float kFirstTileX = -12.0f;

// The carrier (its picture 320 x 80 pixels): its wheels touch the ground 42 pixels below its
// centre, the board's top is 26 pixels above it, the axles 18 below, 90 either side.
constexpr float kCarrierPixelsPerUnit = 115.0f;
constexpr float px(float pixels) { return pixels / kCarrierPixelsPerUnit; }
constexpr float kCarrierY = kGroundY + px(42.0f);
constexpr float kBoardTop = px(26.0f);
constexpr Vec2 kAxle{px(90.0f), -px(18.0f)};
constexpr float kWheelDiameter = px(48.0f);
// Seconds for a wheel's full turn, rolling at the tiles' speed.
constexpr float kWheelTurn = 3.14159265f * kWheelDiameter / 4.0f;

// The baby's jump: one push of the controller's force lifts it about 3.5 units and brings it
// down 1.9 s later, high enough for a coin in the high lane and long enough for a child to
// time it.
constexpr float kBabyMass = 0.9f;
constexpr float kBabyGravity = 0.8f;
// What of the baby meets the things (its body and head, a little inside the picture).
constexpr Vec2 kBodySize{1.6f, 1.4f};
constexpr Vec2 kBodyAt{0.05f, -0.15f};

// The bird flies under a layer of canvas units, in the sky between the lanes and the top row
// of the interface.
constexpr Vec3 kBirdSkyAt{0.0f, 0.9f, 0.0f};
constexpr Vec3 kBirdStart{-1301.0f, 163.0f, 0.0f};

Sprite sized(Assets& art, const std::string& path, float world_width) {
    Sprite s = art.picture(path);
    if (s.width > 0) s.pixels_per_unit = static_cast<float>(s.width) / world_width;
    return s;
}

Object& sprite(Object& parent, const std::string& name, const Sprite& picture, Vec2 at, int order) {
    Object& o = parent.create_child(name);
    o.transform.set_local_position({at.x, at.y, 0.0f});
    o.add<SpriteRenderer>(picture, order);
    return o;
}

void add_backdrop(const Builder& b) {
    ScrollBackground& run = b.run;
    Object& land = b.scene.create("Landscape");
    for (int i = 0; i < ScrollBackground::kTiles; ++i) {
        const std::string n = std::to_string(i + 1);
        // The picture is the controller's to set as it wakes.
        Object& tile =
            sprite(land, "Tile" + n, {}, {kFirstTileX + kTileWidth * static_cast<float>(i), kTileY},
                   kTileOrder);
        run.BG.push_back(tile.ref());
        run.spritesTestDriveBG.push_back(sized(b.art, "runner/tile" + n, kTileWidth));
    }
    // The sun and the clouds stay where they are while the land goes by.
    Object& sky = b.scene.create("Sky");
    sprite(sky, "Sun", sized(b.art, "runner/sun", 1.5f), {4.0f, 3.1f}, kSkyOrder);
    struct Cloud {
        Vec2 at;
        float width;
    };
    int n = 0;
    for (const Cloud c :
         {Cloud{{-5.3f, 3.3f}, 2.6f}, Cloud{{0.6f, 3.9f}, 2.0f}, Cloud{{2.6f, 2.4f}, 1.4f}})
        sprite(sky, "Cloud" + std::to_string(++n), sized(b.art, "runner/cloud", c.width), c.at,
               kSkyOrder);
}

void add_camera(const Builder& b) {
    Object& cam = b.scene.create("Main Camera");
    cam.tag = "MainCamera";
    cam.add<Camera>().background = {0.62f, 0.85f, 0.97f, 1.0f};
    auto& shaking = cam.add<Animator>();
    shaking.add_state("Still", {.length = 1.0f});
    Track jolt{.channel = TrackChannel::Offset,
               .keys = {{0.0f, {0, 0}},
                        {0.05f, {0.16f, 0.1f}},
                        {0.1f, {-0.14f, -0.08f}},
                        {0.16f, {0.1f, -0.1f}},
                        {0.22f, {-0.06f, 0.06f}},
                        {0.3f, {0, 0}}}};
    shaking.add_state("Shaking", {.tracks = {jolt}, .loop = false});
    shaking.add_transition({"", Shake::kTrigger, "Shaking"});
    shaking.add_transition({"Shaking", "", "Still"});

    Object& screen = b.scene.create("ScreenShake");
    screen.tag = "ScreenShake";
    screen.add<Shake>().CamAnim = shaking.ref<Animator>();
}

void add_carrier_and_baby(const Builder& b) {
    ScrollBackground& run = b.run;
    Object& crawler = b.scene.create("Crawler");
    crawler.transform.set_position({kBabyX, 0.0f, 0.0f});

    Object& car = sprite(crawler, "Car", sized(b.art, "runner/carrier", px(320.0f)),
                         {0.0f, kCarrierY}, kCarrierOrder);
    car.tag = "Barrier";
    // The board the baby lands on after a jump.
    car.add<BoxCollider3D>(Vec3{px(300.0f), 0.1f, 1.0f}, Vec3{0.0f, kBoardTop - 0.05f, 0.0f});
    const Sprite wheel = sized(b.art, "ui/wheel", kWheelDiameter);
    sprite(car, "WheelBack", wheel, {-kAxle.x, kAxle.y}, kCarrierOrder + 1);
    sprite(car, "WheelFront", wheel, kAxle, kCarrierOrder + 1);
    car.add<Animator>().add_state("Rolling",
                                  {.tracks = {rotate(-360.0f, kWheelTurn, "WheelBack"),
                                              rotate(-360.0f, kWheelTurn, "WheelFront")}});
    run.Car = car.ref();

    Object& baby = add_crawling_baby(car, "Baby", b.art,
                                     {0.0f, kBoardTop + CrawlingBaby::kFeetBelow}, kBabyOrder);
    auto& body = baby.add<RigidBody>();
    body.mass = kBabyMass;
    body.gravity_scale = kBabyGravity;
    // Its hands and knees: what stands on the board.
    baby.add<BoxCollider3D>(Vec3{1.4f, 0.1f, 1.0f},
                            Vec3{0.0f, -CrawlingBaby::kFeetBelow + 0.05f, 0.0f});
    run.Baby = baby.ref();

    Object& hits = baby.create_child("BabyCollider");
    hits.add<BoxCollider2D>(kBodySize, kBodyAt).is_trigger = true;
    hits.add<CarCollision>();

    Object& sparkles = baby.create_child("CoinSparkles");
    sparkles.transform.set_local_position({0.3f, 0.4f, 0.0f});
    auto& ps = add_celebration(sparkles, Celebration::Sparkles);
    ps.sorting_order = kThingOrder + 1;
    run.stars = ps.ref<ParticleSystem>();
}

void add_bird(const Builder& b) {
    Object& sky = b.scene.create("BirdSky");
    sky.transform.set_position(kBirdSkyAt);
    const float s = 1.0f / Canvas::kUnitsPerWorldUnit;
    sky.transform.set_local_scale({s, s, 1.0f});
    Object& bird = sky.create_child("Bird");
    bird.transform.set_local_position(kBirdStart);
    // The picture looks left; the bird flies right first, unmirrored.
    Object& picture =
        sprite(bird, "BirdPicture", sized(b.art, "runner/bird", 78.0f), {0, 0}, kBirdOrder);
    picture.transform.set_local_scale({-1.0f, 1.0f, 1.0f});
    bird.add<Animator>().add_state("Flying",
                                   {.tracks = {repeat(bob(14.0f, 0.5f), 2), wiggle(6.0f, 1.0f)}});
    b.run.Bird = bird.ref();
}

}  // namespace

void add_world(const Builder& b) {
    add_camera(b);
    add_backdrop(b);
    add_bird(b);
    add_carrier_and_baby(b);
}

// --- What comes along ---------------------------------------------------------------------------

namespace {

// A coin or a gift: a holder at the lane's point with the thing itself as its only child, which
// the spawner lifts 0.38 above it. On the path the holder shows the thing's shadow.
Object& add_prize(const Builder& b, Object& kinds, const std::string& name,
                  const std::string& prize, const std::string& picture, float width, bool on_path,
                  Clip motion) {
    Object& holder = kinds.create_child(name);
    if (on_path) {
        auto& shade = holder.add<SpriteRenderer>(sized(b.art, "runner/shadow", width * 1.2f),
                                                 kThingOrder - 1);
        shade.color = {0.25f, 0.2f, 0.1f, 0.35f};
    }
    Object& thing = sprite(holder, prize, sized(b.art, picture, width), {0, 0}, kThingOrder);
    thing.tag = "Gift";
    thing.add<CircleCollider2D>(width * 0.55f).is_trigger = true;
    thing.add<Animator>().add_state("Shine", std::move(motion));
    return holder;
}

Object& add_obstacle(const Builder& b, Object& kinds, const std::string& name,
                     const std::string& picture, float width, Vec2 box, Vec2 box_at) {
    Object& o = sprite(kinds, name, sized(b.art, picture, width), {0, 0}, kThingOrder);
    o.tag = "Hurdles";
    o.add<BoxCollider2D>(box, box_at).is_trigger = true;
    return o;
}

}  // namespace

void add_spawn_kinds(const Builder& b) {
    Object& kinds = b.scene.create("SpawnKinds");
    kinds.transform.set_position({0.0f, -20.0f, 0.0f});  // out of sight; copies go to a lane
    const Clip spin{.tracks = {squash({0.2f, 1.0f}, 0.9f)}};
    const Clip hop{.tracks = {bob(0.12f, 0.6f), wiggle(8.0f, 0.6f)}};
    std::array<Object*, ScrollBackground::kKinds> made{
        // Along the path.
        &add_prize(b, kinds, "GroundCoin", "CoinFace", "emoji/coin", 0.62f, true, spin),
        &add_obstacle(b, kinds, "Bricks", "runner/bricks", 1.0f, {0.8f, 0.5f}, {0.0f, -0.05f}),
        // The rock is not knocked away: the baby bumps it and it rolls on.
        &add_obstacle(b, kinds, CarCollision::kStayingObstacle, "runner/rock", 1.0f, {0.75f, 0.65f},
                      {0.0f, -0.05f}),
        &add_obstacle(b, kinds, "Roadblock", "runner/roadblock", 1.1f, {0.85f, 0.8f}, {0, 0}),
        // At any height.
        &add_prize(b, kinds, "SkyCoin", "CoinFace", "emoji/coin", 0.62f, false, spin),
        &add_prize(b, kinds, "GiftBox", "Present", "runner/gift", 0.8f, false, hop),
        &add_obstacle(b, kinds, "Bee", "runner/bee", 0.85f, {0.65f, 0.6f}, {0, 0}),
    };
    made[6]->add<Animator>().add_state(
        "Buzzing", {.tracks = {repeat(bob(0.3f, 0.8f), 2), repeat(wiggle(10.0f, 0.4f), 4)}});
    for (Object* kind : made) {
        kind->set_active(false);
        b.run.SpawnObjects.push_back(kind->ref());
    }
}

}  // namespace nestling::runner
