/*
 * Builds the achievements interface once and keeps it across scenes: a hidden panel of rows, two
 * hidden notice banners, the trophy button with its counter, and a coin burst. One table of
 * entries feeds both the catalogue given to the manager and the number of rows, so the two match
 * in length and order. The builders mostly create objects and store Refs in the behaviours, which
 * fill and move them later. Within the layer the order of creation matters, as later pieces cover
 * earlier ones. Other code reaches the overlay by object name, through the handler or the trophy
 * button.
 */
#include "content/progress/achievements_content.h"

#include <iterator>
#include <span>
#include <string>

#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "kit/effects/pulse.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/fx/particle_presets.h"
#include "platform/fx/particle_system.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achievement_item.h"
#include "progress/achievements/achievement_keys.h"
#include "progress/achievements/achievement_manager.h"
#include "progress/achievements/achievement_updater.h"
#include "progress/achievements/achivement_button.h"
#include "progress/achievements/achivement_unlock_notification.h"
#include "progress/achievements/move_achiv.h"
#include "progress/coins_particle.h"
#include "shell/dont_destroy.h"

namespace nestling {
namespace {

// The name by which achievements_overlay finds an overlay already made. A second object of this
// name would be taken for it.
constexpr const char* kHandler = "Achievement Handler";
// Above every scene's interface, its reward board and the Next over it; below the house ads.
constexpr int kLayerOrder = 200;
constexpr Vec2 kButtonAt{-435, 325};  // beside Home
constexpr Vec2 kCardSize{600, 760};
constexpr Vec2 kListSize{560, 640};
// As wide as the list. With a pitch of 122, rows 112 high leave a gap of 10 between them.
constexpr Vec2 kRowSize{560, 112};
constexpr float kRowPitch = 122.0f;
// The notices, narrower than the gap between the trophy and the top row's Share buttons (from
// x 250). At the very top; over a reward board just under the top row (whose lowest piece, the
// mom room's categories, reaches down to y 262) and above the board's title (up to y 200), so
// that they cover only the board's trophy (see AchivementUnlockNotification).
constexpr Vec2 kNoticeAtTop{0, 350};
constexpr Vec2 kNoticeUnderTopRow{0, 231};
// Centred, the notice spans x -240 to 240, short of the Share buttons at 250. Under the top row,
// at y 231, it spans y 201 to 261, which just fits between the title's 200 and the categories'
// 262. A larger size breaks one of these limits.
constexpr Vec2 kNoticeSize{480, 60};
constexpr float kNoticeTextSize = 30;

// A family's achievement takes a few finished visits (each adds 10); the bath's, the first a
// child meets, one.
constexpr AchievementEntry kEntries[] = {
    {achievement_keys::kBath, "Bath Time", "Give the baby a bath", 30, 10},
    {achievement_keys::kCheckup, "Hello, Baby!", "Meet the new baby", 30, 40},
    {achievement_keys::kFeeding, "Yummy Tummy", "Feed the baby three times", 30, 30},
    {achievement_keys::kDressing, "Dress Up", "Choose three outfits", 30, 30},
    {achievement_keys::kKitchen, "Little Chef", "Cook three dishes", 30, 30},
    {achievement_keys::kHousework, "Helping Hands", "Help at home three times", 30, 30},
    {achievement_keys::kPainting, "Little Artist", "Colour three pictures", 30, 30},
    {achievement_keys::kRunner, "Crawl Champion", "Finish three crawling races", 30, 30},
    {achievement_keys::kMomCare, "Pamper Mum", "Pamper mum three times", 30, 30},
    {achievement_keys::kRooms, "Cosy Rooms", "Decorate three rooms", 30, 30},
    {achievement_keys::kShop, "Shopping Day", "Go shopping three times", 30, 30},
    {achievement_keys::kGames, "Busy Day", "Finish five games", 50, 5},
    {achievement_keys::kAllGames, "Super Star", "Finish twenty games", 100, 20},
};
// Sets both the number of rows and the content's height, so a new entry in the table lengthens the
// list by itself: 13 entries of 122 give 1586.
constexpr int kRows = static_cast<int>(std::size(kEntries));

// Makes one hidden row and hands its pieces to the row's AchievementItem, whose texts start empty.
// Rows are placed from the top of the content down: with a height of 1586, row 0 sits at y 793 -
// 61 = 732 and row 12 at 732 - 1464 = -732, half a pitch inside either end.
Object& add_row(Object& content, int index, Assets& art, float content_height) {
    const float y = content_height / 2 - kRowPitch / 2 - kRowPitch * static_cast<float>(index);
    Object& row = ui::decor(content, "AchievementRow" + std::to_string(index + 1), {0, y}, kRowSize,
                            palette::kWhite);
    row.get<Image>()->corner_radius = 28;
    auto& item = row.add<AchievementItem>();

    // The medal's places (where it starts, and where a claim moves it) count from the row's
    // left edge.
    Object& frame = row.create_child("Frame");
    // Half a row to the left, at x -280, so the medal's 62 inside the frame is -218 in the row.
    // Changing the row's width moves this origin with it.
    frame.transform.set_local_position({-kRowSize.x / 2, 0, 0});
    Object& medal =
        ui::decor(frame, "Medal", {62, 0}, {100, 100}, {}, art.picture("achievements/medal"));
    item.achevmenticon = medal.ref();
    Object& icon = ui::decor(medal, "Icon", {0, 4}, {58, 58});
    icon.get<Image>()->preserve_aspect = true;
    item.image = icon.get<Image>()->ref<Image>();

    item.name =
        ui::text(row, "Name", "", {10, 28}, {300, 40}, 30, palette::kPlum).get<Text>()->ref<Text>();
    item.Description = ui::text(row, "Description", "", {10, -4}, {300, 30}, 20, palette::kInk)
                           .get<Text>()
                           ->ref<Text>();
    // The bar spans x -150 to 30, and the figures follow to its right: progress, slash, target.
    // Widening it would run under the progress text, which starts at x 37.
    Object& back = ui::decor(row, "BarBack", {-60, -34}, {180, 20}, {0.9f, 0.88f, 0.9f, 1});
    back.get<Image>()->corner_radius = 10;
    item.BackImage = back.get<Image>()->ref<Image>();
    Object& fill = ui::decor(back, "BarFill", {0, 0}, {180, 20}, palette::kMint);
    fill.get<Image>()->corner_radius = 10;
    // With a horizontal fill the bar can show part of its width while its rectangle stays the size
    // of the back.
    fill.get<Image>()->fill_method = FillMethod::Horizontal;
    item.progressSlider = fill.get<Image>()->ref<Image>();
    item.curentProgress = ui::text(row, "Progress", "", {62, -34}, {50, 30}, 22, palette::kInk)
                              .get<Text>()
                              ->ref<Text>();
    ui::text(row, "Slash", "/", {90, -34}, {16, 30}, 22, palette::kInk);
    item.target = ui::text(row, "Target", "", {116, -34}, {44, 30}, 22, palette::kInk)
                      .get<Text>()
                      ->ref<Text>();

    // Coin and amount share one parent, so that the item can show or hide the whole reward through
    // a single reference.
    Object& reward = row.create_child("Reward");
    reward.transform.set_local_position({200, 22, 0});
    ui::decor(reward, "RewardCoin", {-26, 0}, {40, 40}, {}, art.picture("ui/coin"));
    item.rewardText = ui::text(reward, "RewardText", "", {22, 0}, {60, 40}, 28, palette::kPlum)
                          .get<Text>()
                          ->ref<Text>();
    item.rewardImage = reward.ref();

    // Takes the same place as the reward: the button spans x 130 to 260 and the reward's coin is
    // centred at 174. It starts hidden, as the two would otherwise overlap.
    Object& claim = ui::button(row, "ClaimButton", {195, 18}, {130, 64}, palette::kGrass, "",
                               art.picture("ui/coin"));
    claim.get<Image>()->preserve_aspect = true;
    ui::on_click(claim, item, &AchievementItem::ClaimBtn);
    claim.add<ScaleBtnEffect>();  // it pulses: a reward to take
    claim.set_active(false);
    item.claimBtn = claim.ref();

    // In the bar's place once claimed.
    Object& claimed =
        ui::decor(row, "Claimed", {-60, -34}, {48, 48}, {}, art.picture("achievements/claimed"));
    claimed.set_active(false);
    item.claimedImage = claimed.ref();

    // The row stays hidden here, and nothing in this builder shows it. Whoever fills it has to
    // switch it on.
    row.set_active(false);
    return row;
}

// Builds the panel with its manager, card, close button and scrolling list. The card has to be the
// first thing created under the panel, because its slide works on child 0; add further pieces to
// the card or after it.
Object& add_panel(Object& layer, Assets& art) {
    // The panel is the dim over the screen; its child 0, the card, slides down into place.
    Object& panel =
        ui::image(layer, "AchievementsPanel", {0, 0}, {1280, 800}, {0.2f, 0.15f, 0.25f, 0.6f});
    panel.set_active(false);  // shown by the button; filled and slid in each time
    auto& manager = panel.add<AchievementManager>();
    panel.add<MoveAchiv>();
    // Comes from the same table as the rows below, so an index means the same achievement in
    // Achievements and in achievementsRows.
    manager.Achievements = achievement_catalogue(art);

    // Laid out at MoveAchiv's end position, the place where the slide leaves it.
    Object& card = ui::image(panel, "AchievementsCard", {MoveAchiv::kTo.x, MoveAchiv::kTo.y},
                             kCardSize, palette::kCream);
    card.get<Image>()->corner_radius = 48;
    ui::decor(card, "AchievementsTrophy", {-220, 325}, {84, 84}, {}, art.picture("ui/trophy"));
    ui::text(card, "AchievementsTitle", "Achievements", {-10, 325}, {330, 70}, 46, palette::kPlum);
    Object& close =
        ui::action_button(card, "CloseAchievements", ui::Action::Close, {235, 325}, 100);
    ui::on_click(close, manager, &AchievementManager::Close);

    Object& list = ui::decor(card, "AchievementsList", {0, -45}, kListSize, {1, 1, 1, 0});
    const float height = kRowPitch * static_cast<float>(kRows);
    Object& content = list.create_child("AchievementsContent");
    content.transform.set_rect({kListSize.x, height});
    // The content is 1586 high in a list of 640, so top = 320 - 793 = -473. There its upper edge,
    // at -473 + 793 = 320, meets the upper edge of the list.
    const float top = kListSize.y / 2 - height / 2;  // the first row at the top of the list
    content.transform.set_local_position({0, top, 0});
    auto& scroll = list.add<ScrollView>();
    scroll.content = content.ref();
    scroll.horizontal = false;
    scroll.vertical = true;
    // The two ends of the scroll. At y -473 the first row is in view; at y 473 the content's lower
    // edge, 473 - 793 = -320, meets the bottom of the list. This holds while the content is taller
    // than the list; with fewer than six rows the minimum would lie above the maximum.
    scroll.min_position = {0, top};
    scroll.max_position = {0, -top};
    manager.achivementContainer = content.ref();
    for (int i = 0; i < kRows; ++i)
        manager.achievementsRows.push_back(add_row(content, i, art, height).ref());

    return panel;
}

// Makes a hidden banner with its picture at the left end and both of its places set. The caller
// still has to add the texts, give them to the notice and hand the banner to the updater.
AchivementUnlockNotification& add_notice(Object& layer, const std::string& name, Color color,
                                         const Sprite& picture) {
    Object& banner = ui::decor(layer, name, kNoticeAtTop, kNoticeSize, color);
    // Half the height as radius makes the ends full half circles.
    banner.get<Image>()->corner_radius = kNoticeSize.y / 2;
    ui::decor(banner, name + "Picture", {-204, 0}, {52, 52}, {}, picture);
    banner.set_active(false);
    auto& notice = banner.add<AchivementUnlockNotification>();
    notice.at_top = kNoticeAtTop;
    notice.under_top_row = kNoticeUnderTopRow;
    return notice;
}

// The unlock notice has a single text, the progress notice three: what it is about, the points
// before and the points added. The updater keeps both banners as object references, so their names
// matter less than these two assignments.
void add_notices(Object& layer, AchievementUpdater& updater, Assets& art) {
    auto& unlocked =
        add_notice(layer, "AchievementUnlocked", palette::kSun, art.picture("ui/trophy"));
    unlocked.descriptionText = ui::text(unlocked.object(), "UnlockText", "", {30, 0}, {380, 52},
                                        kNoticeTextSize, palette::kPlum)
                                   .get<Text>()
                                   ->ref<Text>();
    updater.achivementUnlockNotification = unlocked.object().ref();

    // The three texts stand side by side without overlap: x -170 to 50, 60 to 130 and 135 to 225,
    // inside the banner's right end at 240. A longer description needs the other two moved.
    auto& progress =
        add_notice(layer, "AchievementProgress", palette::kWhite, art.picture("emoji/star"));
    Object& p = progress.object();
    progress.descriptionText =
        ui::text(p, "ProgressKey", "", {-60, 0}, {220, 52}, kNoticeTextSize, palette::kPlum)
            .get<Text>()
            ->ref<Text>();
    progress.alreadyPoints =
        ui::text(p, "ProgressBefore", "", {95, 0}, {70, 52}, kNoticeTextSize, palette::kInk)
            .get<Text>()
            ->ref<Text>();
    progress.addingPoints =
        ui::text(p, "ProgressAdded", "", {180, 0}, {90, 52}, kNoticeTextSize, palette::kGrass)
            .get<Text>()
            ->ref<Text>();
    updater.achivementUpdateNotification = p.ref();
}

// Needs the panel already built, since the click opens it. The object's name is what bind_level_up
// searches for, so it has to stay AchivementButton::kObjectName.
void add_button(Object& layer, Object& panel, Assets& art) {
    Object& button =
        ui::round_button(layer, AchivementButton::kObjectName, kButtonAt, 116, palette::kSun,
                         art.picture("ui/disc"), art.picture("ui/trophy"));
    auto& counter = button.add<AchivementButton>();
    Object& circle = ui::decor(button, "NotificationCircle", {42, 42}, {52, 52},
                               {0.9f, 0.2f, 0.25f, 1}, art.picture("ui/disc"));
    counter.notificationCircle = circle.ref();
    counter.notificationCircleText =
        ui::text(circle, "NotificationText", "0", {0, 0}, {52, 52}, 30, palette::kWhite)
            .get<Text>()
            ->ref<Text>();
    // The red circle starts hidden with a count of 0, and its text hides with it as its child.
    circle.set_active(false);
    Ref<Object> to_open = panel.ref();
    // The click just switches the panel on, so a tap while it is open does not close it. Closing
    // goes through the manager's Close on the card.
    button.get<Button>()->add_listener([to_open] {
        if (Object* p = to_open.get()) p->set_active(true);
    });
}

}  // namespace

// The span looks into a constant array that lives for the whole run, so callers may keep it.
std::span<const AchievementEntry> achievement_entries() { return kEntries; }

// Builds the picture names from the key: a new entry needs both "achievements/" + key + "_line"
// and "achievements/" + key. The line picture comes first in Achievement, so the order of the
// arguments matters.
std::vector<Achievement> achievement_catalogue(Assets& art) {
    std::vector<Achievement> out;
    for (const AchievementEntry& e : kEntries) {
        const std::string picture = std::string("achievements/") + e.key;
        out.push_back({e.key, e.name, e.description, art.picture(picture + "_line"),
                       art.picture(picture), e.reward, e.target});
    }
    return out;
}

Object& achievements_overlay(Engine& engine) {
    // Makes repeated calls harmless: a handler that is found is returned as it is, and no second
    // panel, button or fountain is created.
    if (Object* handler = engine.try_find(kHandler)) return *handler;
    Assets& art = engine.services().assets();
    Object& handler = ui::persistent_canvas(engine, kHandler, kLayerOrder);
    auto& updater = handler.add<AchievementUpdater>();

    // Child 0: the interface layer, whose order a scene may change.
    Object& layer = handler.create_child("AchievementsLayer");
    layer.add<Canvas>().sorting_order = kLayerOrder;
    layer.transform.set_rect({1280, 800});
    layer.add<Dont_Destroy>().canvas = layer.ref();  // follows each scene's camera
    // The notices first, so that an open panel covers them.
    add_notices(layer, updater, art);
    Object& panel = add_panel(layer, art);
    // Made after the panel, so the trophy stays above the panel's dim. At x -493 to -377 it keeps
    // clear of the card, whose left edge is at -300.
    add_button(layer, panel, art);
    add_sound(layer, "celebration", "sounds/sparkle");

    // A claim's coins, for the scenes that have no reward board of their own.
    Object& fountain = engine.create_persistent(kCoinsParticle);
    // At order 210 the coins fly in front of the overlay's own layer at 200.
    fountain.add<ParticleSystem>(coin_burst(), std::vector<Sprite>{art.picture("ui/coin")})
        .sorting_order = kLayerOrder + 10;
    return handler;
}

// Makes the overlay first, so that there is a button for Show to act on even in the first scene
// that asks.
void show_achievements_button(Engine& engine) {
    achievements_overlay(engine);
    AchivementButton::Show(engine, true);
}

// Adds a listener beside those the button already has. An object without a Button is left alone.
void bind_level_up(Object& button) {
    Button* b = button.get<Button>();
    if (!b) return;
    Engine& engine = button.engine();
    // The trophy button is looked up at the tap and not when binding, so this may be called before
    // the overlay exists. A tap while no overlay exists reports nothing. The engine is held by
    // reference and has to outlive the button.
    b->add_listener([&engine] {
        if (Object* o = engine.try_find(AchivementButton::kObjectName))
            if (auto* counter = o->get<AchivementButton>()) counter->LevelUp();
    });
}

}  // namespace nestling
