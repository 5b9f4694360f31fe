/*
 * Fills a bedroom with the variants the player taps. A category tap swaps which variant list is
 * open; a variant tap goes through chosen(), which resets the highlights and plays the effects,
 * and then changes the piece of the room. Floor and walls change at the end of a tweened overlay
 * slide, curtains by showing one of several whole objects, the other pieces at once through put().
 * Button numbers count from 1, and entry() turns them into list positions.
 */
#include "scenes/mom/mom_room_decoration.h"

#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"

namespace nestling {
namespace {

// The overlays wait out of view and slide to where they cover the floor or the wall.
constexpr Vec3 kFloorIn{0.0f, -377.0f, 0.0f};
// The floor's overlay rises 636 units from below, the wall's drops 776 from above. slide_in sets
// no start position: an overlay moves from wherever the content or the last slide left it.
constexpr Vec3 kFloorWaits{0.0f, -1013.0f, 0.0f};
constexpr Vec3 kWallIn{0.0f, 317.0f, 0.0f};
constexpr Vec3 kWallWaits{0.0f, 1093.0f, 0.0f};
constexpr float kFloorSlide = 0.5f, kWallSlide = 0.4f, kSlideBack = 0.1f;

template <class T>
const T* entry(const std::vector<T>& from, int num) {
    // With 8 entries, 1 gives index 0 and 8 gives index 7, while 0, 9 and negatives give null. The
    // check is made on ints, before the cast could turn a negative into a huge index.
    if (num < 1 || num > static_cast<int>(from.size())) return nullptr;
    return &from[static_cast<std::size_t>(num - 1)];
}

// The piece takes variant num of `variants` and shows.
void put(const Ref<Object>& piece, const std::vector<Sprite>& variants, int num) {
    Object* o = piece.get();
    if (!o) return;
    if (const Sprite* s = entry(variants, num))
        set_picture(o, *s);
    else
        o->engine().log().content_error("\"" + o->name + "\" has no variant " +
                                        std::to_string(num));
    // Reached after a failed lookup too: the piece then shows with the picture it already had.
    o->set_active(true);
}

void replay(const Ref<Object>& piece, const char* state) {
    if (Object* o = piece.get())
        if (auto* anim = required<Animator>(*o, "animator")) anim->restart(state);
}

}  // namespace

MomRoomDecoration::MomRoomDecoration() {
    settings.achievement = achievement_keys::kRooms;
    settings.next_opens_board = true;
    settings.click_on_buttons = false;  // Home clicks, Next does not
}

void MomRoomDecoration::begin() {
    UnlockItemsPurchased();
    engine().services().ads().ShowInterstitial(kPlacement);
    invoke_after(kBannerDelay, [this] { DelayAdShow(); });
}

void MomRoomDecoration::DelayAdShow() { engine().services().ads().ShowBanner(); }

// --- Categories ---------------------------------------------------------------------------------

void MomRoomDecoration::GridSelectionDecoration(int num) {
    SoundsPlay();
    // The lists close before one opens, so two are not open together. Scrollers and MainShine run
    // in parallel: the same num picks the list and its button's highlight.
    FalseObject();
    show(GridSelection, true);
    if (const Ref<Object>* list = entry(Scrollers, num))
        show(*list, true);
    else
        engine().log().content_error("there is no variant list " + std::to_string(num));
    switch_image(at_number(MainShine, num), true);
}

void MomRoomDecoration::FalseObject() {
    for (const Ref<Object>& list : Scrollers) show(list, false);
    switch_images(MainShine, false);
}

void MomRoomDecoration::FalseFloorShine() {
    show(Arrow2, false);
    // Clears the highlights of all eight categories, not just the floor's, so choosing a lamp also
    // puts out the highlight of the chosen floor.
    for (auto* shines : {&floorShine, &WallShine, &CurtainShine, &BedShine, &PillowsShine,
                         &LampShine, &CarpetShine, &TableShine})
        switch_images(*shines, false);
}

void MomRoomDecoration::FalseOtherCurtains() {
    for (const Ref<Object>& curtain : CutainsObj) show(curtain, false);
}

void MomRoomDecoration::chosen(std::vector<Ref<Object>>& shines, int num) {
    FalseFloorShine();
    switch_image(at_number(shines, num), true);
    ParticlesPlay();
    TaskPlay();
    AppreciationPlay();
}

// --- Variants -----------------------------------------------------------------------------------

void MomRoomDecoration::slide_in(const Ref<Object>& overlay, const Ref<Object>& piece,
                                 const Sprite& picture, Vec3 in, float seconds, Vec3 waits,
                                 bool log_arrival) {
    Object* layer = overlay.get();
    if (!layer) return;
    set_picture(layer, picture);
    // An earlier slide has left the overlay at alpha 0.
    set_alpha(layer, 1.0f);
    // The handler runs up to 0.5 s later, so it holds refs that it can check, and its own copy of
    // the picture.
    Ref<Object> o = overlay, p = piece;
    engine()
        .tweens()
        .move_local(*layer, in, seconds)
        .ease(Ease::Linear)
        .on_complete([o, p, picture, waits, log_arrival] {
            Object* l = o.get();
            if (!l) return;
            // The overlay turns transparent in the same call that gives the piece its picture, so
            // the 0.1 s trip back is not seen.
            set_alpha(l, 0.0f);
            set_picture(p.get(), picture);
            l->engine().tweens().move_local(*l, waits, kSlideBack);
            show(p, true);
            if (log_arrival) l->engine().log().info("Coming here");
        });
}

void MomRoomDecoration::FloorChange(int num) {
    chosen(floorShine, num);
    if (const Sprite* s = entry(Floors, num))
        slide_in(Floor2, Floor, *s, kFloorIn, kFloorSlide, kFloorWaits, true);
    // Next appears with the tap, without waiting for the slide to end.
    show(Nextbtn, true);
}

void MomRoomDecoration::WallsChange(int num) {
    chosen(WallShine, num);
    if (const Sprite* s = entry(Walls, num))
        slide_in(Wall2, Wall, *s, kWallIn, kWallSlide, kWallWaits, false);
}

void MomRoomDecoration::CurtainsChange(int num) {
    chosen(CurtainShine, num);
    // The curtains are separate objects, so the old one has to go first; a num without a curtain
    // leaves none showing.
    FalseOtherCurtains();
    if (const Ref<Object>* curtain = entry(CutainsObj, num)) show(*curtain, true);
}

void MomRoomDecoration::BedSheetChange(int num) {
    chosen(BedShine, num);
    // The old sheet is an object of its own, which put() does not touch.
    show(OldBedsheet, false);
    put(BedSheet, BedSheets, num);
}

void MomRoomDecoration::PillowChange(int num) {
    chosen(PillowsShine, num);
    show(OldPillow, false);
    put(Pillow, Pillows, num);
}

void MomRoomDecoration::LampChange(int num) {
    chosen(LampShine, num);
    put(Lamp, Lamps, num);
    // Comes after put(), which has made the lamp active and given it the new picture.
    replay(Lamp, "LampAnim");
}

void MomRoomDecoration::CarpetsChange(int num) {
    chosen(CarpetShine, num);
    put(Carpet, Carpets, num);
    replay(Carpet, "Matanim");
}

void MomRoomDecoration::SideTableChange(int num) {
    chosen(TableShine, num);
    put(SideTable, Tables, num);
}

void MomRoomDecoration::lightOff() {
    co = co == 0 ? 1 : 0;
    show(Light, co == 1);
}

// --- Next and the locks -------------------------------------------------------------------------

void MomRoomDecoration::NextBtn() {
    MiniGameController::NextBtn();
    TaskPlay();
    AppreciationPlay();
    ParticlesPlay();
}

void MomRoomDecoration::Home() {
    SoundsPlay();
    MiniGameController::Home();
}

void MomRoomDecoration::board_opened() {
    engine().services().ads().ShowInterstitial(kPlacement);
    engine().step_finished("decorated");
}

void MomRoomDecoration::LockedItems(Object& tapped, int price) {
    SoundsPlay();
    SellingController::LockedItems(tapped, price);
}

}  // namespace nestling
