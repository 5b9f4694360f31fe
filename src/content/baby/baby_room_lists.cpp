// The decorating's interface: the category grid on the left (eight buttons in a window that
// scrolls), the frame on the right that holds one item list per category, the locks on the
// dearer items, the pointers at the grid and at a list, Share, and the two info panels.
#include <array>
#include <string>
#include <vector>

#include "content/baby/baby_room_builders.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/progress/item_lock.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_room_deco.h"

namespace nestling::babyroom {
namespace {

using Handler = void (BabyRoomDeco::*)(int);

// One category: its button's picture, its list's item pictures (item n shows picture n), what a
// tap on an item does, the highlights of its items, and which items are sold for coins.
struct Category {
    // Renaming a key also renames the saved keys of its locks, so purchases stored under the old
    // name would no longer match.
    const char* key;  // names its objects and its locks' saved keys
    const char* icon;
    const char* items;  // the item pictures' path, followed by the item number
    int count;
    // Receives the item number, counted from 1.
    Handler change;
    // A pointer to member rather than to a vector, so this static table needs no room;
    // add_item_lists applies it to the actual one.
    std::vector<Ref<Object>> BabyRoomDeco::*shines;
    // Item numbers, not indices: the first costs kFirstPrice, the second kSecondPrice.
    std::array<int, 2> sold;
};

// The order here is the numbering used everywhere else: entry i (from 1) calls GridEnter(i), and
// its ring and list land at index i - 1 of Gridshine and Scrollers. Reordering entries shifts all
// of these together, so code that relies on the numbers must follow.
const std::array<Category, 8>& categories() {
    static const std::array<Category, 8> all = {{
        {"Floor",
         "babyroom/floor_swatch2",
         "babyroom/floor_swatch",
         6,
         &BabyRoomDeco::FloorChange,
         &BabyRoomDeco::FLoorshine,
         {5, 6}},
        {"Wall",
         "babyroom/wall_swatch3",
         "babyroom/wall_swatch",
         6,
         &BabyRoomDeco::WallsChange,
         &BabyRoomDeco::Wallshine,
         {5, 6}},
        {"Carpet",
         "carpet/1",
         "carpet/",
         6,
         &BabyRoomDeco::CarpetsChange,
         &BabyRoomDeco::Matshine,
         {5, 6}},
        {"Curtain",
         "curtain/curtain2",
         "curtain/curtain",
         6,
         &BabyRoomDeco::CurtainsChange,
         &BabyRoomDeco::Curtainshine,
         {5, 6}},
        {"Mobile",
         "wind_bell/1",
         "wind_bell/",
         6,
         &BabyRoomDeco::CribDecorationsChange,
         &BabyRoomDeco::Hangingshine,
         {5, 6}},
        {"Crib",
         "babyroom/crib3",
         "",
         6,
         &BabyRoomDeco::CribChange,
         &BabyRoomDeco::Cribshine,
         {5, 6}},
        {"Toy",
         "toysDeco/1",
         "toysDeco/",
         8,
         &BabyRoomDeco::ToysClick,
         &BabyRoomDeco::toyshine,
         {7, 8}},
        {"Block",
         "alphat_toy/1",
         "alphat_toy/",
         8,
         &BabyRoomDeco::Blocks,
         &BabyRoomDeco::Alphashine,
         {7, 8}},
    }};
    return all;
}

// The crib list shows the cribs themselves: the mended one first.
std::string item_picture(const Category& c, int n) {
    // Toy item 7, for example, gives "toysDeco/7". An empty path falls through to the crib names
    // below, where items 2 to 6 match the pictures add_room gives Crib2 to Crib6.
    if (c.items[0] != '\0') return c.items + std::to_string(n);
    return n == 1 ? "bag/front" : "babyroom/crib" + std::to_string(n);
}

constexpr int kFirstPrice = 15, kSecondPrice = 30;

// The grid and the list frame: a column each, on either side of the room.
constexpr Vec2 kGridAt{-548.0f, -10.0f};
// Mirrors the grid: with a width of 184 the column spans x 456 to 640, flush with the edge of a
// 1280-wide canvas.
constexpr Vec2 kListAt{548.0f, -10.0f};
constexpr Vec2 kColumnSize{184.0f, 520.0f};
constexpr float kGridPitch = 160.0f;
// Eight cells of 160 make a strip 1280 tall in a 520 window. The first cell's centre is at 560 in
// the strip, so at rest it shows at 560 - 384 = 176, near the window's top.
constexpr float kGridRestY = -384.0f, kGridEndY = 374.3504f, kGridX = 1.85f;
constexpr float kItemPitch = 150.0f;
// The ring is as wide as kItemPitch, so rings of neighbouring items touch but do not overlap; a
// larger size would.
constexpr float kButtonSize = 124.0f, kShineSize = 150.0f;

// For handlers that need an argument, wrapped in a lambda. The listener holds a Ref and looks the
// room up at each click, so a click after the room is gone does nothing. The object must already
// have a Button.
template <class F>
void on_click(Object& button, BabyRoomDeco& room, F action) {
    Ref<BabyRoomDeco> to = room.ref<BabyRoomDeco>();
    button.get<Button>()->add_listener([to, action] {
        if (BabyRoomDeco* r = to.get()) action(*r);
    });
}

Object& column(Object& hud, const std::string& name, Vec2 at) {
    Object& frame = ui::image(hud, name, at, kColumnSize, palette::kCream);
    frame.get<Image>()->corner_radius = 40;
    return frame;
}

// A scrolling strip in `viewport`: `count` cells `pitch` apart, top cell shown at rest.
Object& strip(Object& viewport, const std::string& name, int count, float pitch, float x,
              float rest_y, float end_y) {
    Object& content = viewport.create_child(name);
    // The strip's rect is centred on its position, which is why cell_y measures from the middle.
    content.transform.set_rect({kColumnSize.x, pitch * static_cast<float>(count)});
    content.transform.set_local_position({x, rest_y, 0});
    // The ScrollView sits on the window and moves the content. Rest is the minimum and the end the
    // maximum, since the strip moves up to reveal later cells; equal x values in both keep it from
    // drifting sideways.
    auto& scroll = viewport.add<ScrollView>();
    scroll.content = content.ref();
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.min_position = {x, rest_y};
    scroll.max_position = {x, end_y};
    return content;
}

// Centre of cell n, counted from 1 at the top. With 6 cells of 150: 450 - 75 = 375 for the first,
// then 150 lower each time, down to -375 for the sixth.
float cell_y(int n, int count, float pitch) {
    return pitch * static_cast<float>(count) / 2 - pitch / 2 - pitch * static_cast<float>(n - 1);
}

// A cell: its highlight ring (off), a white tile and the button on it.
Object& cell(const Builder& b, Object& content, const std::string& name, float y,
             const std::string& picture, Ref<Object>& shine) {
    // Made before the tile and larger than it (150 against 134), so 8 units show as a border all
    // round when lit.
    Object& ring =
        ui::image(content, name + "Shine", {0, y}, {kShineSize, kShineSize}, palette::kSun);
    ring.get<Image>()->corner_radius = 40;
    // Keeps the ring from catching taps around the button.
    ring.get<Image>()->raycast_target = false;
    // Only the Image is switched off; the object stays active, so lighting the ring means enabling
    // its Image.
    ring.get<Image>()->set_enabled(false);
    shine = ring.ref();
    Object& tile = ui::decor(content, name + "Tile", {0, y}, {kButtonSize + 10, kButtonSize + 10},
                             palette::kWhite);
    tile.get<Image>()->corner_radius = 30;
    Object& button = ui::button(content, name, {0, y}, {kButtonSize, kButtonSize}, palette::kWhite,
                                "", b.art.picture(picture));
    // Item pictures have different shapes; this fits them into the square button without
    // stretching.
    button.get<Image>()->preserve_aspect = true;
    return button;
}

void add_grid(const Builder& b, Object& hud) {
    BabyRoomDeco& room = b.room;
    Object& grid = column(hud, "GRid", kGridAt);
    // The 8 here and in cell_y below must equal the number of categories, or the cells no longer
    // line up with the strip.
    Object& content = strip(grid, "GridCon", 8, kGridPitch, kGridX, kGridRestY, kGridEndY);
    room.GRid = grid.ref();
    room.GridCon = content.ref();
    int i = 0;
    for (const Category& c : categories()) {
        ++i;
        Ref<Object> shine;
        Object& button = cell(b, content, std::string(c.key) + "Category", cell_y(i, 8, kGridPitch),
                              c.icon, shine);
        room.Gridshine.push_back(shine);
        // Copies i, because the loop goes on counting after the listener is stored.
        on_click(button, room, [i](BabyRoomDeco& r) { r.GridEnter(i); });
    }
    grid.set_active(false);
}

void add_item_lists(const Builder& b, Object& hud) {
    BabyRoomDeco& room = b.room;
    Object& frame = column(hud, "Scroller", kListAt);
    room.Scroller = frame.ref();
    for (const Category& c : categories()) {
        const std::string key = c.key;
        Object& list = frame.create_child(key + "List");
        list.transform.set_rect(kColumnSize);
        // Half of what the window cannot show: 6 * 150 / 2 - 260 = 190, or 340 for 8 items. At
        // -190 the first cell's top edge meets the window's top, at 190 the last one's bottom edge
        // meets its bottom. With three items it would be -35 and the scroll limits would swap, so
        // a list needs at least four.
        const float half = kItemPitch * static_cast<float>(c.count) / 2 - kColumnSize.y / 2;
        Object& content = strip(list, key + "Items", c.count, kItemPitch, 0, -half, half);
        // Resolves the category's member pointer to this room's own vector; item n's ring goes to
        // index n - 1.
        auto& shines = room.*c.shines;
        for (int n = 1; n <= c.count; ++n) {
            Ref<Object> shine;
            Object& button = cell(b, content, key + "Item" + std::to_string(n),
                                  cell_y(n, c.count, kItemPitch), item_picture(c, n), shine);
            shines.push_back(shine);
            // A local copy, since a lambda cannot capture a member of c by name.
            const Handler change = c.change;
            on_click(button, room, [change, n](BabyRoomDeco& r) { (r.*change)(n); });
            // Unsold items are finished here; the rest of the loop body is for the two that get a
            // lock.
            if (n != c.sold[0] && n != c.sold[1]) continue;
            const int price = n == c.sold[0] ? kFirstPrice : kSecondPrice;
            // Floor item 5 gets "Lock_BabyRoom_Floor5" at 15 coins and item 6
            // "Lock_BabyRoom_Floor6" at 30.
            Object& lock =
                add_item_lock(room, button, "Lock_BabyRoom_" + key + std::to_string(n), price);
            // Passes the item number alone: 5 can come from six different lists, so the number by
            // itself does not tell which lock was tapped.
            on_click(lock, room, [n](BabyRoomDeco& r) { r.LockedBrasletIndex(n); });
        }
        // The list and the frame around it both start inactive, so showing a category takes
        // switching on both.
        list.set_active(false);
        room.Scrollers.push_back(list.ref());
    }
    frame.set_active(false);
}

}  // namespace

void add_lists(const Builder& b, Object& hud) {
    BabyRoomDeco& room = b.room;
    add_grid(b, hud);
    add_item_lists(b, hud);

    // Stands just inside the grid: the column ends at x = -456 and this 90-wide picture starts at
    // -450. ArrowSub mirrors it beside the item list.
    Object& main = ui::decor(hud, "ArrowMain", {-405, 150}, {90, 90}, palette::kWhite,
                             b.art.picture("ui/point_left"));
    main.add<LeftArrowEffect>();
    main.set_active(false);
    room.ArrowMain = main.ref();
    Object& sub = ui::decor(hud, "ArrowSub", {405, 150}, {90, 90}, palette::kWhite,
                            b.art.picture("emoji/point_right"));
    sub.add<LeftArrowEffect>();
    sub.set_active(false);
    room.ArrowSub = sub.ref();

    Object& share = ui::round_button(hud, "Share", {300, 330}, 100, palette::kSun,
                                     b.art.picture("ui/disc"), b.art.picture("babyroom/share"));
    // The ui version suffices here because ShareScreenGame takes no argument.
    ui::on_click(share, room, &BabyRoomDeco::ShareScreenGame);

    // Order 70 puts the panels above the lists at 50 and the crib pop-up at 60, whose loose sticks
    // are at 61.
    Object& panels = ui::canvas(b.scene, "RoomPanels", kCribPopOrder + 10);
    room.UnlockPanel = add_message_panel(panels, "UnlockPanel", "Buy new things with your coins!",
                                         ui::call(room, &BabyRoomDeco::CrossUnlock))
                           .ref();
    room.VideoPanel = add_message_panel(panels, "VideoPanel", "Watch a video for a new toy!",
                                        ui::call(room, &BabyRoomDeco::CrossVideo))
                          .ref();
}

}  // namespace nestling::babyroom
