#include "content/birth/room.h"

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "kit/effects/rocking.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"

namespace nestling {

void add_room_walls(Scene& s, const char* picture) {
    Object& walls = ui::canvas(s, "Walls", -100);
    ui::decor(walls, "Background", {0, 0}, {1280, 800}, {},
              s.engine().services().assets().picture(picture));
}

RoomHud add_room_hud(Scene& s, int sorting_order) {
    Assets& art = s.engine().services().assets();
    Object& c = ui::canvas(s, "Hud", sorting_order);
    const Sprite disc = art.picture("ui/disc");
    Object& home = ui::round_button(c, "Home", {-565, 325}, 116, palette::kSky, disc,
                                    art.picture("emoji/home"));
    Object& pill = ui::decor(c, "CoinsPill", {505, 330}, {230, 96}, palette::kWhite);
    pill.get<Image>()->corner_radius = 48;
    ui::decor(pill, "CoinPicture", {-70, 0}, {76, 76}, {}, art.picture("ui/coin"));
    Object& count = ui::text(pill, "Coins", "00", {35, 0}, {130, 80}, 58, palette::kPlum);
    Object& next = ui::round_button(c, "Next", {550, -310}, 150, palette::kGrass, disc,
                                    art.picture("ui/next"));
    next.add<ButtonEffect>();
    next.set_active(false);
    return {c, home, next, count.get<Text>()->ref<Text>()};
}

}  // namespace nestling
