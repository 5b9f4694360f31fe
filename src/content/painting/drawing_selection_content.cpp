/*
 * Builds the screen where a drawing is picked: a row of thumbnail cards, two arrows, a crayons
 * button and the heads-up layer, all reporting to one SelectDrawing component. That component is
 * created first because each later step either wires a click to it or stores a ref in it. The
 * cards sit on a single row object inside a clipping window, placed so that the row's x position
 * decides which five are in view.
 */
#include "content/painting/drawing_selection_content.h"

#include <string>

#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/painting/drawings.h"
#include "content/progress/mini_game_hud.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "scenes/painting/select_drawing.h"

namespace nestling {
namespace {

constexpr int kRoomOrder = 0;
constexpr int kHudOrder = 50;

// Canvas units. Five cards a page; the row's local x is one of the two page positions, so a
// card's place in the row is its place on screen less the page's.
constexpr float kCardSize = 190;
// Five cards at this step put the outer centres at -420 and 420; with half a card (95) added they
// reach 515, inside the clip's half width of 530.
constexpr float kCardStep = 210;
constexpr float kRowY = 30;
constexpr Vec2 kLeftAt{-580, kRowY};
constexpr Vec2 kRightAt{580, kRowY};
constexpr Vec2 kCrayonsAt{0, -215};
constexpr int kPerPage = 5;

// Card 7 is in the middle column (7 % 5 - 2 = 0), so its local x is -kSecondPage and it lands at
// screen x 0 once the row stands at kSecondPage. There are just two pages: an index of 10 would
// get the same spot as 5.
float card_x(int i) {
    const float on_screen = kCardStep * static_cast<float>(i % kPerPage - kPerPage / 2);
    return on_screen - (i < kPerPage ? SelectDrawing::kFirstPage : SelectDrawing::kSecondPage);
}

}  // namespace

void drawing_selection_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& picker = s.create("PickerController").add<SelectDrawing>();
    // The cast assigns only the Feedback base, leaving SelectDrawing's own fields as they were.
    static_cast<Feedback&>(picker) = add_feedback_pool(s);

    Object& room = ui::canvas(s, "Room", kRoomOrder);
    ui::decor(room, "Wall", {0, 0}, {1280, 800}, palette::kWhite, art.picture("rooms/painting"));
    ui::decor(room, "Shade", {0, 0}, {1280, 800}, {1, 1, 1, 0.55f});
    ui::text(room, "Title", "Pick a picture to colour!", {0, 240}, {1150, 80}, 56, palette::kInk);

    // The row slides under a clip as wide as the screen between the arrows.
    Object& window = ui::image(room, "Row", {0, kRowY}, {1060, kCardSize + 40}, {1, 1, 1, 0});
    auto& clip = window.add<ScrollView>();
    clip.horizontal = false;  // the arrows move the row, not a finger
    Object& row = window.create_child("Content");
    clip.content = row.ref();
    row.transform.set_rect({kCardSize, kCardSize});
    row.transform.set_local_position({SelectDrawing::kFirstPage, 0, 0});
    // The index follows the order of kKeys, the same order in which the painting scene fills its
    // shapes list, so both must keep using that array.
    for (int i = 0; i < static_cast<int>(drawings::kKeys.size()); ++i) {
        const char* key = drawings::kKeys[static_cast<std::size_t>(i)];
        Object& card =
            ui::button(row, "Draw" + std::to_string(i + 1), {card_x(i), 0}, {kCardSize, kCardSize},
                       palette::kWhite, "", art.picture("ui/panel"));
        ui::decor(card, "Picture", {0, 0}, {kCardSize - 44, kCardSize - 44}, palette::kWhite,
                  art.picture(std::string("painting/thumb_") + key));
        Ref<SelectDrawing> to = picker.ref<SelectDrawing>();
        // Object names count from 1 but the click passes i from 0: Draw1 sends 0. If the picker is
        // gone, the click does nothing.
        card.get<Button>()->add_listener([to, i] {
            if (SelectDrawing* p = to.get()) p->SelectDraw(i);
        });
    }

    const Sprite disc = art.picture("ui/disc");
    Object& left = ui::round_button(room, "Left", kLeftAt, 120, palette::kSun, disc,
                                    art.picture("painting/left"));
    ui::on_click(left, picker, &SelectDrawing::MoveRight);
    picker.Left = left.get<Button>()->ref<Button>();
    Object& right = ui::round_button(room, "Right", kRightAt, 120, palette::kSun, disc,
                                     art.picture("painting/right"));
    ui::on_click(right, picker, &SelectDrawing::MoveLeft);
    picker.Right = right.get<Button>()->ref<Button>();
    Object& crayons = ui::round_button(room, "Crayons", kCrayonsAt, 150, palette::kMint, disc,
                                       art.picture("painting/crayons"));
    ui::on_click(crayons, picker, &SelectDrawing::OpenColouring);

    add_mini_game_hud(s, picker, kHudOrder, {.coins = true, .board = false});
    picker.Next->set_active(false);
}

}  // namespace nestling
