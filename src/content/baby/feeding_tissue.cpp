// The tissue box, waiting off screen on the right until a food is finished, with the tissue
// "TissuePaper" standing in it (child 0) and the wipe's hint (child 1), and the cleaning bar at
// the top of the screen.
#include <string>

#include "content/baby/feeding_builders.h"
#include "content/characters/unicorn_baby.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_presets.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_feeding.h"

namespace nestling::feeding {
namespace {

constexpr Vec2 kBoxWaiting{857.0f, -157.0f};
constexpr Vec2 kTissueboxHere{80.0f, -105.0f};  // where it comes for the cleaning
constexpr Vec2 kTissueInBox{7.0f, 60.0f};
constexpr Vec2 kTissueSize{130.0f, 120.0f};
constexpr Vec2 kTissueBox{2.0f * kWipeContact, 80.0f};  // what wipes: the tissue's middle
// The hand over the face that shows the wipe, in the box: shown once the box is in place (it
// would slide in half off the screen's edge with it).
constexpr Vec2 kWipeHintAt{0.0f - kTissueboxHere.x, 120.0f - kTissueboxHere.y};
constexpr Vec2 kBarAt{0.0f, 335.0f};

Object& add_bar(const Builder& b, Object& hud, TissueColl& cleaning) {
    Object& frame = ui::decor(hud, "Barbg", kBarAt, {360, 72}, palette::kWhite);
    frame.get<Image>()->corner_radius = 36;
    Object& icon = b.decor(frame, "BarIcon", "feeding/tissue_box", {-140, 4}, {64, 64});
    icon.get<Image>()->preserve_aspect = true;
    const Vec2 size{254, 36};
    b.decor(frame, "BarTrack", "props/bar_frame", {30, 0}, size);
    Object& fill = b.decor(frame, "Bar", "props/bar_fill", {30, 0}, size);
    Image& image = *fill.get<Image>();
    image.fill_method = FillMethod::Horizontal;
    image.set_fill_amount(0.0f);
    cleaning.Bar = image.ref<Image>();
    cleaning.Barbg = frame.ref();
    frame.set_active(false);
    return frame;
}

}  // namespace

void add_tissue(const Builder& b, Object& hud, const UnicornBaby& baby) {
    Object& box = b.decor(b.layer, "Tissuebox", "feeding/tissue_box", kBoxWaiting, {220, 220});
    b.feeding.Tissuebox = box.ref();

    Object& tissue = b.movable(box, "TissuePaper", "feeding/tissue", kTissueInBox, kTissueSize);
    auto& collider = tissue.add<BoxCollider2D>(kTissueBox);
    collider.is_trigger = true;
    collider.set_enabled(false);
    auto& animation = tissue.add<Animator>();
    // Once it has come, it sways and its hint shows: "take me".
    animation.add_state("TissueSway", take_me("TissuePaperHint"));
    animation.set_enabled(false);

    // A hand beside it points at it.
    Object& hint = b.decor(tissue, "TissuePaperHint", "ui/point_left", {112, -10}, {84, 84});
    hint.add<LeftArrowEffect>();
    hint.set_active(false);
    Object& held = b.decor(tissue, "TissueHeld", "feeding/tissue_held", {0, 0}, kTissueSize);
    held.get<Image>()->set_enabled(false);
    Object& sparkle = tissue.create_child("TissueSparkle");
    auto& burst = sparkle.add<ParticleSystem>(celebration(Celebration::Sparkles),
                                              std::vector<Sprite>{b.art.picture("emoji/sparkles")});
    burst.sorting_order = kSceneOrder + 1;

    // A hand over the face rubs to and fro as a child's wipe (see kWipe).
    Object& wipe = b.decor(box, "WipeHint", "ui/point_down", kWipeHintAt, {90, 90});
    wipe.add<Animator>().add_state("Rub", {.tracks = {sway(kWipe, 2.0f * kStrokeSeconds)}});
    wipe.set_active(false);

    auto& cleaning = tissue.add<TissueColl>();
    cleaning.dirt = b.feeding.Dirt;
    cleaning.BabyEyesOld = baby.eyes_open.ref();
    cleaning.BabyEyesclose = baby.eyes_shut.ref();
    add_bar(b, hud, cleaning);
}

}  // namespace nestling::feeding
