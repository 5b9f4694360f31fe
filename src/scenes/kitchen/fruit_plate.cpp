// The fruit plate: the board comes in, a fruit pops onto it, the knife comes; three guide lines
// are cut one after the other; the knife leaves and the plate comes; the four slices are put on
// the plate; the board goes, the plate is brought to mom and she eats the four slices.
#include "scenes/kitchen/fruit_plate.h"

#include <array>
#include <string>

#include "kit/appearance.h"
#include "kit/effects/rocking.h"
#include "kit/refs.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Where the three guide lines go on each fruit (local positions in the panel, canvas units).
constexpr std::array<std::array<Vec3, KnifeColl2::kLines>, 3> kLinePlaces = {{
    {{{43.1f, -77.1f, 0}, {1.8f, -84.8f, 0}, {-39.8f, -84.8f, 0}}},   // apple
    {{{43.1f, -53.8f, 0}, {1.8f, -61.5f, 0}, {-39.8f, -61.5f, 0}}},   // berry
    {{{79.8f, -81.8f, 0}, {26.5f, -88.2f, 0}, {-39.8f, -86.8f, 0}}},  // banana
}};
constexpr float kLastTurnSeconds = 0.4f;
constexpr float kFallenSliceDegrees = 44.0f;

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

void switch_mask(Engine& e, const std::string& name, bool on) {
    if (Object* m = e.find(name))
        if (auto* mask = m->get<SpriteMask>()) mask->set_enabled(on);
}

void reveal(Engine& e, const std::string& slice) {
    if (Object* s = e.find(slice)) set_tint(*s, kOpaqueWhite);
}

// A slice drawn on its whole fruit's canvas lies off its place, its area over its strip (as the
// content lays it): it is carried by its strip's own picture (its place's) from the strip's
// middle, so that it is taken, carried and placed where it shows.
void settle_on_strip(Object& slice, BoxCollider2D& area, const Object& place) {
    auto* drawn = slice.get<SpriteRenderer>();
    const auto* strip = place.get<SpriteRenderer>();
    if (!drawn || !strip) return;
    // A slice still parting from its neighbours stops where it is: its moves would carry its
    // new place on towards the old one's end.
    slice.engine().tweens().kill(slice);
    const Rect over = area.world_shape().bounds();
    slice.transform.set_position(
        {over.x + over.w / 2.0f, over.y + over.h / 2.0f, slice.transform.position().z});
    drawn->sprite = strip->sprite;
    area.offset = {};
}

Object* entry(const std::vector<Ref<Object>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

// --- The stage ---------------------------------------------------------------------------------

void CookingScene::FruitCuttingOn() { start_routine(fruit_comes()); }

Routine CookingScene::fruit_comes() {
    play(Letscut);
    TaskPlay();
    show(FruitScene, true);
    Tweens& tweens = engine().tweens();
    if (Object* board = CuttingBoard.get())
        co_await tweens.move_local(*board, kBoardHere, kMoveSeconds).ease(Ease::Linear);
    Fruitno = engine().random().range(0, static_cast<int>(kLinePlaces.size()));
    cutting_way = draw_cutting_way();
    if (Object* fruit = entry(Fruits, static_cast<std::size_t>(Fruitno))) {
        fruit->set_active(true);
        co_await tweens.scale_local(*fruit, {kFruitScale, kFruitScale, kFruitScale}, kMoveSeconds)
            .ease(Ease::OutBounce);
    }
    Object* knife = Knife.get();
    if (!knife) co_return;
    co_await tweens.move_local(*knife, kKnifeReady, kMoveSeconds).ease(Ease::Linear);
    if (cutting_way == CuttingWay::GuideLines)
        ready_guide_lines(*knife);
    else
        ready_knife_strokes();
    engine().step_finished("knife ready");
}

CookingScene::CuttingWay CookingScene::draw_cutting_way() {
    GameManager& gm = GameManager::Instance(engine());
    int way = gm.CuttingWayOwed;
    if (way < 0) {
        way = engine().random().range(0, 2);
        gm.CuttingWayOwed = 1 - way;
    } else {
        gm.CuttingWayOwed = -1;
    }
    return static_cast<CuttingWay>(way);
}

void CookingScene::ready_guide_lines(Object& knife) {
    check = true;
    pointer_at_arming_ = engine().input().position();
    knife_following_ = false;
    knife.add<KnifeDrag>();
    if (KnifeColl2* lines = KnifeColl2::instnce.get()) {
        const auto& places = kLinePlaces[static_cast<std::size_t>(Fruitno)];
        for (std::size_t i = 0; i < places.size(); ++i)
            if (Object* line = entry(lines->WhiteLine, i))
                line->transform.set_local_position(places[i]);
        if (Object* first = entry(lines->WhiteLine, 0)) first->set_active(true);
    }
}

void CookingScene::follow_pointer() {
    Object* knife = Knife.get();
    if (!knife) return;
    Input& input = engine().input();
    // The knife waits beside the fruit until the finger comes (a touch, or the mouse moving),
    // rather than leaping to wherever the last tap was.
    if (!knife_following_ && !input.held() && input.position() == pointer_at_arming_) return;
    knife_following_ = true;
    // The pointer through the main camera, on its plane.
    knife->transform.set_position(input.world_position());
}

void CookingScene::KnifeButton() {
    if (Object* knife = Knife.get())
        engine().tweens().move_local(*knife, kKnifeReady, kMoveSeconds).ease(Ease::Linear);
}

void CookingScene::KnifeOut() {
    step_effects();
    engine().log().info("DoneBerry");
    check = false;
    Object* knife = Knife.get();
    if (!knife) return;
    if (auto* box = knife->get<BoxCollider2D>()) box->destroy();
    if (auto* rocking = knife->get<ButtonEffect>()) rocking->destroy();
    if (auto* drag = knife->get<KnifeDrag>()) drag->destroy();
    Tweens& tweens = engine().tweens();
    tweens.kill(*knife);
    tweens.move_local(*knife, kKnifeGone, kKnifeOutSeconds)
        .delay(kKnifeOutDelay)
        .ease(Ease::Linear);
}

void CookingScene::PlateComeToServe() { start_routine(plate_comes()); }

Routine CookingScene::plate_comes() {
    if (Object* plate = Plate.get())
        co_await engine()
            .tweens()
            .move_local(*plate, kPlateBesideBoard, kMoveSeconds)
            .ease(Ease::Linear);
    show(ArrowToPlate, true);
    const std::vector<Ref<Object>>* places[] = {&AppleSlice, &BerrySlice, &BananaSlice};
    const auto& fruit_places = *places[static_cast<std::size_t>(Fruitno)];
    for (std::size_t i = 0; i < kSlices; ++i)
        if (Object* place = entry(fruit_places, i)) place->set_active(true);
    for (int k = 1; k <= kSlices; ++k) {
        Object* slice = engine().find(numbered("S", k));
        if (!slice) continue;
        if (auto* area = slice->get<BoxCollider2D>()) {
            if (Object* place = entry(fruit_places, static_cast<std::size_t>(k - 1)))
                settle_on_strip(*slice, *area, *place);
            area->set_enabled(true);
        } else {
            slice->add<BoxCollider2D>(kPlatingBox);
        }
        slice->add<FruitDrag>();
    }
    engine().step_finished("plate here");
}

void CookingScene::Eatingtime() { start_routine(plate_to_mom()); }

Routine CookingScene::plate_to_mom() {
    Tweens& tweens = engine().tweens();
    if (Object* board = CuttingBoard.get())
        co_await tweens.move_local(*board, kBoardAside, kMoveSeconds).ease(Ease::Linear);
    if (Object* plate = Plate.get())
        co_await tweens.move_local(*plate, kPlateBeforeMom, kMoveSeconds).ease(Ease::Linear);
    show(ArrowToEatFruit, true);
    const std::vector<Ref<Object>>* eaten[] = {&EatSlice, &BerrySlice, &BananaSlice};
    for (const Ref<Object>& s : *eaten[static_cast<std::size_t>(Fruitno)]) {
        Object* slice = s.get();
        if (!slice) continue;
        slice->add<CookingDrag>();
        slice->add<BoxCollider2D>(kEatingBox);
    }
    engine().step_finished("plate before mom");
}

// --- The slices --------------------------------------------------------------------------------

FruitDrag::FruitDrag() {
    // The slice keeps the finger's offset in the world (its parent is scaled), and lies on the
    // plate's place only once it is there: no ghost shows while it is held.
    settings.offset_from = OffsetFrom::WorldPosition;
    settings.pause_tweens = false;
    slot_ghost = {1.0f, 1.0f, 1.0f, 0.0f};
    raise_slot = false;
}

void FruitDrag::start() {
    SnapToSlotDrag::start();
    value1 = 0.1f;
    x = 0;
}

void FruitDrag::follow(Vec3 p) { follow_flat(p); }

void FruitDrag::pressed() {
    if (CookingScene* kitchen = CookingScene::instance.get()) show(kitchen->ArrowToPlate, false);
}

void FruitDrag::released() {
    if (CookingScene* kitchen = CookingScene::instance.get()) show(kitchen->ArrowToPlate, true);
}

void FruitDrag::placed(Object& slot) {
    (void)slot;
    set_sorting_order(object(), 0);
    GameManager& gm = GameManager::Instance(engine());
    ++gm.AppleSlice;
    CookingScene* kitchen = CookingScene::instance.get();
    if (!kitchen) return;
    show(kitchen->ArrowToPlate, false);
    kitchen->TaskPlay();
    kitchen->ParticlesPlay();
    kitchen->AppreciationPlay();
    engine().step_finished(numbered("slice plated ", gm.AppleSlice));
    if (gm.AppleSlice != CookingScene::kSlices) {
        show(kitchen->ArrowToPlate, true);
        return;
    }
    show(kitchen->ArrowToPlate, false);
    engine().log().info("Scene complete");
    kitchen->Eatingtime();
}

// --- The knife ---------------------------------------------------------------------------------

KnifeDrag::KnifeDrag() {
    settings.offset_from = OffsetFrom::Nothing;
    settings.press_sound = "";
}

KnifeColl2::KnifeColl2() : DropTarget(Who().other_tag("Bn")) {}

void KnifeColl2::start() { instnce = ref<KnifeColl2>(); }

void KnifeColl2::on_destroy() {
    if (instnce.get() == this) instnce.reset();
}

void KnifeColl2::Waiting() {
    invoke_after(0.01f, [this] { NextTrue(); });
}

void KnifeColl2::NextTrue() {
    const GameManager& gm = GameManager::Instance(engine());
    if (Object* line = entry(WhiteLine, static_cast<std::size_t>(gm.Slice)))
        show_child(line, static_cast<std::size_t>(gm.Cutting2counter), true);
}

void KnifeColl2::hit(Collider& point) {
    engine().log().info("Bn cut");
    CookingScene* kitchen = CookingScene::instance.get();
    if (kitchen) kitchen->SoundsPlay();
    point.set_enabled(false);  // each point counts once
    GameManager& gm = GameManager::Instance(engine());
    ++gm.Cutting2counter;
    if (Object* knife = object().parent()) set_sorting_order(*knife, gm.Slice + kKnifeOrderBase);
    if (gm.Cutting2counter != kPointsPerLine) return;
    ++gm.Slice;
    if (gm.Slice < kLines)
        line_done();
    else
        last_line_done();
}

void KnifeColl2::line_done() {
    Engine& e = engine();
    GameManager& gm = GameManager::Instance(e);
    switch_mask(e, numbered("M", gm.Slice), false);
    reveal(e, numbered("S", gm.Slice));
    if (Object* done = entry(WhiteLine, static_cast<std::size_t>(gm.Slice - 1)))
        done->set_active(false);
    if (Object* next = entry(WhiteLine, static_cast<std::size_t>(gm.Slice))) next->set_active(true);
    gm.Cutting2counter = 0;
    if (CookingScene* kitchen = CookingScene::instance.get()) {
        play(kitchen->cutsound);
        kitchen->TaskPlay();
        kitchen->AppreciationPlay();
    }
    e.step_finished(numbered("cut line ", gm.Slice));
}

void KnifeColl2::last_line_done() {
    Engine& e = engine();
    GameManager& gm = GameManager::Instance(e);
    CookingScene* kitchen = CookingScene::instance.get();
    const int fruit = kitchen ? kitchen->Fruitno : 0;
    e.log().info(fruit == CookingScene::kApple ? "Done Apple" : "Done");
    if (kitchen) play(kitchen->Knifesound);
    switch_mask(e, "M3", false);
    if (fruit != CookingScene::kBerry) switch_mask(e, "M4", false);
    reveal(e, "S3");
    reveal(e, "S4");
    Tweens& tweens = e.tweens();
    if (Object* s3 = e.find("S3"))
        tweens.rotate_local(*s3, 0.0f, kLastTurnSeconds).ease(Ease::Linear);
    if (Object* s4 = e.find("S4"))
        tweens.rotate_local(*s4, kFallenSliceDegrees, kLastTurnSeconds).ease(Ease::Linear);
    if (Object* last = entry(WhiteLine, kLines - 1)) last->set_active(false);
    gm.Cutting2counter = 0;
    e.step_finished("cut line 3");
    if (!kitchen) return;
    if (fruit <= CookingScene::kBerry) play(kitchen->cutsound);  // not for the banana
    kitchen->KnifeOut();
    kitchen->PlateComeToServe();
}

}  // namespace nestling
