#include "content/housework/suitcase_packing_content.h"

#include <array>
#include <string>

#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/housework/packing_room.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/bounce_in.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/housework/suitcase_packing.h"

namespace nestling {
namespace {

using packing::cubby;

constexpr int kHudOrder = 50;

// The suitcase lies open on the floor to the right, its lid standing on the base's top edge;
// shut, the case covers the base exactly.
constexpr Vec2 kCaseAt{packing::kContainerX, -1.5f};
constexpr Vec2 kLidAt{kCaseAt.x, kCaseAt.y + 3.05f};
// The places: two rows of three in the lining.
constexpr float kPlaceColumn = 1.9f;
constexpr float kTopRow = kCaseAt.y + 0.78f;
constexpr float kBottomRow = kCaseAt.y - 0.72f;
constexpr Vec2 kArrowAt{kCaseAt.x, kCaseAt.y + 2.35f};
// The print of a thing where it goes: a faint shadow of its own picture.
constexpr Color kPrint{0.55f, 0.42f, 0.3f, 0.28f};

struct Thing {
    const char* name;
    const char* picture;
    Vec2 at;
    Vec2 place;
};

// The first is Item1.
constexpr std::array<Thing, Packing::kItems> kThings = {{
    {"Shirt", "packing/shirt", cubby(0, 0), {kCaseAt.x - kPlaceColumn, kTopRow}},
    {"Trousers", "packing/trousers", cubby(1, 0), {kCaseAt.x, kTopRow}},
    {"Shoes", "packing/shoes", cubby(2, 0), {kCaseAt.x + kPlaceColumn, kTopRow}},
    {"Lotion", "packing/lotion", cubby(0, 1), {kCaseAt.x - kPlaceColumn, kBottomRow}},
    {"Toothbrush", "packing/toothbrush", cubby(1, 1), {kCaseAt.x, kBottomRow}},
    {"Teddy", "packing/teddy", cubby(2, 1), {kCaseAt.x + kPlaceColumn, kBottomRow}},
}};

// The bottom row of cubbies holds what stays at home.
struct Keepsake {
    const char* name;
    const char* picture;
    int column;
};
constexpr std::array<Keepsake, 3> kKeepsakes = {{
    {"Plant", "packing/plant", 0},
    {"Books", "packing/books", 1},
    {"Clock", "packing/clock", 2},
}};

void add_case(Scene& s, Packing& suitcase) {
    packing::add_sprite(s, "CaseBase", "housework/suitcase_base", kCaseAt,
                        packing::kContainerBackOrder);
    suitcase.OpenLid = packing::add_sprite(s, "OpenLid", "housework/suitcase_lid", kLidAt,
                                           packing::kContainerBackOrder)
                           .ref();
    Object& shut = packing::add_sprite(s, "closeLid", "housework/suitcase_closed", kCaseAt,
                                       packing::kContainerFrontOrder);
    shut.add<BounceIn>();  // the lid lands shut
    shut.set_active(false);
    suitcase.closeLid = shut.ref();
    // The prints lie on the lining under the places.
    for (const Thing& t : kThings) {
        Object& print = packing::add_sprite(s, std::string(t.name) + "Print", t.picture, t.place,
                                            packing::kPackedOrder);
        print.get<SpriteRenderer>()->color = kPrint;
    }
}

void add_things(Scene& s, Packing& suitcase) {
    for (std::size_t i = 0; i < kThings.size(); ++i) {
        const Thing& t = kThings[i];
        packing::add_place(s, t.name, t.picture, t.place);
        Object& o = packing::add_thing(s, t.name, t.picture, t.at, i == 0);
        o.add<PackingDrag>();
        if (i == 0) suitcase.Item1 = o.ref();
    }
    for (const Keepsake& k : kKeepsakes)
        packing::add_sprite(s, k.name, k.picture, cubby(k.column, 2), packing::kThingOrder);
    suitcase.Arrow = packing::add_pointer(s, "Arrow", kArrowAt, true).ref();
}

}  // namespace

void suitcase_packing_content(Scene& s) {
    auto& suitcase = s.create("PackingController").add<Packing>();
    static_cast<Feedback&>(suitcase) = add_feedback_pool(s, Packing::kParticleEffects);
    packing::add_bedroom(s);
    add_case(s, suitcase);
    add_things(s, suitcase);
    add_mini_game_hud(s, suitcase, kHudOrder);
}

}  // namespace nestling
