/*
 * Builds the house-ad layer on one persistent canvas: a banner, a rectangle, two full-screen
 * panels and a message. The widgets are made first, then the overlay behaviour is added to the
 * same canvas and given refs to the parts it works with. Last, the five top-level parts are
 * switched off, while the canvas carrying the behaviour stays on.
 */
#include "content/shell/ads_overlay_content.h"

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "shell/ads_overlay.h"

namespace nestling {
namespace {

// Shared by both full-screen panels and the message strip; at 0.85 opaque, a little of the game
// still shows through.
constexpr Color kDim{0.2f, 0.15f, 0.25f, 0.85f};
// A close button a small finger cannot miss, inside the card's top right corner.
constexpr float kCloseDiameter = 150.0f;

// The games the house banner offers, in turn.
std::vector<HouseAd> house_ads() {
    // Each row gives a scene name, a picture path and the words to show, in that order.
    return {
        {"BathScene", "hub/icon_bath", "Bath time for the baby!"},
        {"HospitalScene", "hub/icon_hospital", "Visit the doctor with Mommy!"},
        {"MomSpa", "hub/icon_spa", "A spa day for Mommy!"},
        {"MiniGameCash", "hub/icon_cash", "Catch money, then go shopping!"},
        {"BagPack", "hub/icon_bag_pack", "Pack the bags for a trip!"},
    };
}

}  // namespace

// The result refers to the component on the canvas; the caller does not own it.
AdsOverlay& build_ads_overlay(Engine& e) {
    Assets& art = e.services().assets();
    Object& c = ui::persistent_canvas(e, "AdsOverlay", AdsOverlay::kSortingOrder);

    // The banner takes the taps on it (an image, not decor) and does nothing with them.
    Object& banner =
        ui::image(c, "Banner", {0, AdsOverlay::kBannerY},
                  {AdsOverlay::kBannerWidth, AdsOverlay::kBannerHeight}, palette::kWhite);
    banner.get<Image>()->corner_radius = 24;
    Object& icon = ui::decor(banner, "BannerIcon", {-270, 0}, {66, 66}, palette::kWhite,
                             art.picture("emoji/bubbles"));
    icon.get<Image>()->preserve_aspect = true;
    // Starts empty, with its ref handed to the overlay below. The box is 540 wide around 36, so it
    // begins at -234, just clear of the icon, which ends at -270 + 33 = -237.
    Object& words = ui::text(banner, "BannerText", "", {36, 0}, {540, 70}, 34, palette::kPlum);

    // Beside the loading screen's own card for the game it opens.
    Object& mrec = ui::decor(c, "MREC", {310, 125}, {300, 250}, palette::kWhite);
    mrec.get<Image>()->corner_radius = 24;
    Object& mrec_icon = ui::decor(mrec, "MRECIcon", {0, 30}, {150, 150}, palette::kWhite,
                                  art.picture("emoji/bubbles"));
    mrec_icon.get<Image>()->preserve_aspect = true;
    Object& mrec_words = ui::text(mrec, "MRECText", "", {0, -78}, {280, 70}, 24, palette::kPlum);

    // Full-screen panels take every tap while shown: the game waits under them.
    Object& inter = ui::image(c, "Interstitial", {0, 0}, {1280, 800}, kDim);
    Object& card = ui::image(inter, "InterstitialCard", {0, 0}, {760, 560}, palette::kCream);
    card.get<Image>()->corner_radius = 48;
    // The disc and the words are children of the panel, not of the card. Their positions fit the
    // card because both are centred on 0, 0; moving the card alone would leave them behind.
    Object& inter_disc = ui::image(inter, "InterstitialDisc", {0, 60}, {320, 320}, palette::kSky,
                                   art.picture("ui/disc"));
    Object& inter_picture = ui::image(inter_disc, "InterstitialPicture", {0, 10}, {220, 220},
                                      palette::kWhite, art.picture("hub/icon_bath"));
    inter_picture.get<Image>()->preserve_aspect = true;
    Object& inter_words =
        ui::text(inter, "InterstitialText", "", {0, -170}, {700, 70}, 46, palette::kPlum);
    // The card's half size is 380 by 280 and the button's radius 75, so the centre lands at 315,
    // 215. The button's edges then reach 390 and 290, ten units past the card's, so a change to
    // the card's size has to be repeated here.
    const Vec2 corner{380 - kCloseDiameter / 2 + 10, 280 - kCloseDiameter / 2 + 10};
    Object& close =
        ui::action_button(inter, "InterstitialClose", ui::Action::Close, corner, kCloseDiameter);

    Object& rewarded = ui::image(c, "RewardedPanel", {0, 0}, {1280, 800}, kDim);
    Object& rcard = ui::image(rewarded, "RewardedCard", {0, 0}, {560, 420}, palette::kCream);
    rcard.get<Image>()->corner_radius = 48;
    ui::image(rewarded, "RewardedStar", {0, 70}, {180, 180}, palette::kWhite,
              art.picture("emoji/star"));
    Object& count =
        ui::text(rewarded, "Countdown", "3", {0, -110}, {400, 100}, 90, palette::kBerry);

    // Decor, unlike the banner, so it does not take taps. Its words are fixed: the overlay gets a
    // ref to the strip but none to the text.
    Object& toast = ui::decor(c, "Toast", {0, -250}, {820, 100}, kDim);
    ui::text(toast, "ToastText", "Sorry, No Internet Connection!", {0, 0}, {800, 90}, 44,
             palette::kWhite);

    // The overlay is handed its parts here, so a new widget it should change or show needs a ref
    // in this list too.
    auto& overlay = c.add<AdsOverlay>();
    overlay.Banner = banner.ref();
    overlay.BannerPicture = icon.get<Image>()->ref<Image>();
    overlay.BannerText = words.get<Text>()->ref<Text>();
    overlay.MRECPicture = mrec_icon.get<Image>()->ref<Image>();
    overlay.MRECText = mrec_words.get<Text>()->ref<Text>();
    overlay.InterstitialPicture = inter_picture.get<Image>()->ref<Image>();
    overlay.InterstitialText = inter_words.get<Text>()->ref<Text>();
    overlay.BannerAds = house_ads();
    overlay.MREC = mrec.ref();
    overlay.Interstitial = inter.ref();
    overlay.InterstitialClose = close.get<Button>()->ref<Button>();
    overlay.RewardedPanel = rewarded.ref();
    overlay.Countdown = count.get<Text>()->ref<Text>();
    overlay.Toast = toast.ref();
    // Switching off these five hides their children with them, so the icons, texts and buttons
    // need no call of their own.
    for (Object* o : {&banner, &mrec, &inter, &rewarded, &toast}) o->set_active(false);
    return overlay;
}

}  // namespace nestling
