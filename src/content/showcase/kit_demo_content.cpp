/*
 * Fills a scene with a playable sample of drags, hints, celebrations, a shop and a coin counter,
 * all tied to one KitDemo controller. The controller is created first; the later steps store
 * references to sounds, particles, hints and texts in its fields, and the buttons call back into
 * it. Captions and flat scenery go on a backdrop canvas, draggable things are world sprites, and
 * the controls sit on a separate hud canvas. The small Builder passes the scene and its assets
 * through these steps.
 */
#include "content/showcase/kit_demo_content.h"

#include <string>
#include <vector>

#include "content/common/celebration_effect.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/progress/item_lock.h"
#include "content/progress/reward_board.h"
#include "kit/drag.h"
#include "kit/effects/blinks.h"
#include "kit/effects/pointer_bob.h"
#include "kit/effects/pulse.h"
#include "kit/effects/rocking.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/particle_presets.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "progress/coins_add.h"
#include "scenes/showcase/kit_demo.h"

namespace nestling {
namespace {

// World points are multiplied by this with no shift added, so captions line up with their sprites
// only while the canvas origin and the world origin meet on screen.
constexpr float kCanvasPerWorld = Canvas::kUnitsPerWorldUnit;

// Keeps references only, so it must not outlive the scene or the assets. The helpers return what
// they create, so the caller can go on adding behaviours to it.
struct Builder {
    Scene& scene;
    Assets& art;

    Object& sprite(const std::string& name, const std::string& picture, Vec2 at, int order) {
        Object& o = scene.create(name);
        o.transform.set_position({at.x, at.y, 0});
        o.add<SpriteRenderer>(art.picture(picture), order);
        return o;
    }
    // A sprite the finger can take: with a collider the size of its picture.
    Object& item(const std::string& name, const std::string& picture, Vec2 at, int order) {
        Object& o = sprite(name, picture, at, order);
        o.add<BoxCollider2D>();
        return o;
    }
    AudioSource& sound(const std::string& name, const std::string& clip) {
        return scene.create(name).add<AudioSource>(clip);
    }
    // A caption on the backdrop under a world point.
    void label(Object& canvas, const std::string& words, Vec2 world) {
        ui::text(canvas, "Label", words, world * kCanvasPerWorld, {300, 40}, 28, palette::kInk);
    }
};

void add_mud_window(Builder& b, Object& backdrop) {
    ui::image(backdrop, "Window", Vec2{-4.75f, 1.6f} * kCanvasPerWorld, {380, 260}, palette::kSky);
    b.label(backdrop, "Wipe the mud!", {-4.75f, 3.55f});
    for (Vec2 at : {Vec2{-5.9f, 2.2f}, Vec2{-4.6f, 1.0f}, Vec2{-3.4f, 2.3f}}) {
        // The patches are world sprites of order 1, in front of the backdrop canvas that holds the
        // window and behind the sponge at 5. All three share one name, so a lookup by name cannot
        // tell them apart.
        Object& mud = b.sprite("Mud", "props/mud", at, 1);
        mud.tag = "Dirt";
        mud.add<BoxCollider2D>().is_trigger = true;
    }
}

void add_celebrations(Builder& b, KitDemo& demo) {
    // Fixes the order in TaskParticles: 0 is stars, 1 hearts, 2 confetti. Reordering this list
    // changes what an index means.
    for (Celebration kind : {Celebration::Stars, Celebration::Hearts, Celebration::Confetti}) {
        Object& o = b.scene.create("Celebration");
        o.transform.set_position({0, 0.5f, 0});
        auto& effect = add_celebration(o, kind);
        // Above the hud canvas at 50, so a burst is drawn over the controls as well as the items.
        effect.sorting_order = 300;
        demo.TaskParticles.push_back(effect.ref<ParticleSystem>());
    }
    for (const char* line : {"voice/well_done", "voice/great_job"})
        demo.Appreciation.push_back(b.sound("Praise", line).ref<AudioSource>());
}

void add_shop(Builder& b, Object& hud, KitDemo& demo) {
    ui::image(hud, "ShopPanel", {470, 30}, {300, 460}, palette::kWhite, b.art.picture("ui/panel"));
    ui::text(hud, "ShopTitle", "Shop", {470, 215}, {240, 60}, 44, palette::kPlum);
    struct Offer {
        const char* name;
        const char* picture;
        float y;
        const char* key;
        int price;
    };
    // The listeners hold this Ref and look the controller up at each tap, so a tap after the
    // controller has gone does nothing instead of using a dead pointer.
    Ref<KitDemo> to = demo.ref<KitDemo>();
    for (const Offer& o : {Offer{"Crown", "emoji/crown", 90, "Lock_KitDemo_Crown", 10},
                           Offer{"Dress", "emoji/dress", -100, "Lock_KitDemo_Dress", 30}}) {
        Object& item = ui::button(hud, o.name, {470, o.y}, {160, 160}, palette::kWhite, "",
                                  b.art.picture(o.picture));
        item.get<Button>()->add_listener([to] {
            if (KitDemo* d = to.get()) d->ItemTapped();
        });
        // The lock needs the finished button, so it is added last, with the offer's own key and
        // price: 10 for the crown, 30 for the dress.
        add_item_lock(demo, item, o.key, o.price);
    }
}

void add_hud(Builder& b, Object& hud, KitDemo& demo) {
    ui::text(hud, "Title", "Try the kit!", {0, 350}, {600, 70}, 54, palette::kPlum);
    ui::image(hud, "CoinIcon", {470, 350}, {64, 64}, palette::kWhite, b.art.picture("ui/coin"));
    Object& coins = ui::text(hud, "CoinText", "00", {565, 350}, {120, 60}, 46, palette::kInk);
    // The controller gets a reference to the Text component itself, not to the object that carries
    // it.
    demo.starstext = coins.get<Text>()->ref<Text>();

    Object& more = ui::button(hud, "CoinsAddButton", {330, 350}, {150, 72}, palette::kSun, "+40");
    auto& adder = more.add<CoinsAdd>();
    more.add<ScaleBtnEffect>();
    // Taken from the component just added to this same button, so the button's tap runs its own
    // CoinsAdd and does not pass through the controller.
    Ref<CoinsAdd> add = adder.ref<CoinsAdd>();
    more.get<Button>()->add_listener([add] {
        if (CoinsAdd* a = add.get()) a->CoinsAddUp();
    });

    Ref<KitDemo> to = demo.ref<KitDemo>();
    Object& home = ui::button(hud, "Home", {-570, 340}, {100, 100}, palette::kSky, "",
                              b.art.picture("ui/home"));
    home.get<Button>()->add_listener([to] {
        if (KitDemo* d = to.get()) d->Home();
    });
    Object& next = ui::button(hud, "Next", {560, -330}, {120, 120}, palette::kMint, "",
                              b.art.picture("ui/next"));
    next.add<ButtonEffect>();
    next.get<Button>()->add_listener([to] {
        if (KitDemo* d = to.get()) d->NextBtn();
    });
}

}  // namespace

void kit_demo_content(Scene& s) {
    Builder b{s, s.engine().services().assets()};
    // Has to exist before the steps below, which write to its fields and capture references to it.
    auto& demo = s.create("KitDemoController").add<KitDemo>();

    // Order -100 keeps this canvas behind the world sprites, whose orders here run from 1 to 6.
    Object& backdrop = ui::canvas(s, "Backdrop", -100);
    ui::image(backdrop, "Background", {0, 0}, {1280, 800}, palette::kCream);

    // The object's name matters: draggables with the default press sound find it by this name when
    // pressed. If it were missing they would be picked up silently, with no error logged.
    b.sound(Draggable::kDragSound, "sounds/pop");
    // No reference is kept, so other code can reach this sound only by looking it up in the scene.
    b.sound("WipeSound", "sounds/splash");
    demo.PurchaseSound = b.sound("PurchaseSound", "sounds/chime").ref<AudioSource>();

    // A tool and its target: the sponge wipes the mud patches, each counted once.
    add_mud_window(b, backdrop);
    Object& sponge = b.item("Sponge", "emoji/sponge", {-4.75f, -2.5f}, 5);
    sponge.add<SpongeDrag>();
    sponge.add<SpongeColl>();
    demo.Sponge = sponge.ref();
    // Made with sprite() and not item(), so the hint has no collider of its own lying near the
    // sponge. Order 6 draws it over the sponge.
    Object& sponge_hint = b.sprite("SpongeHint", "ui/point_down", {-4.75f, -1.3f}, 6);
    sponge_hint.add<DownArrowEffect>();
    demo.SpongeHint = sponge_hint.ref();
    b.label(backdrop, "Return home", {-4.75f, -3.55f});

    // Snap to slot: the apple onto the plate, where its ghost shows while it is held.
    b.sprite("Plate", "props/plate", {0, 1.0f}, 1);
    // Alpha 0 makes the ghost invisible while its object stays active. It sits 0.3 above the
    // plate's centre, at order 2: over the plate and under the apple at 5.
    b.sprite("Applea", "emoji/apple", {0, 1.3f}, 2).get<SpriteRenderer>()->color = {1, 1, 1, 0};
    b.item("Apple", "emoji/apple", {1.8f, -2.6f}, 5).add<AppleDrag>();
    Object& apple_hint = b.sprite("AppleHint", "ui/point_left", {3.0f, -2.6f}, 6);
    apple_hint.add<LeftArrowEffect>();
    demo.AppleHint = apple_hint.ref();
    b.label(backdrop, "Snap to the plate", {1.8f, -3.55f});

    // The plain drag and the sticker both stay where they are dropped.
    b.item("Teddy", "emoji/teddy", {-1.6f, -2.6f}, 4).add<Drag>();
    b.label(backdrop, "Drag anywhere", {-1.6f, -3.55f});
    b.item("Sticker1", "emoji/star", {2.6f, 2.9f}, 3).add<StarStickerDrag>();
    b.sprite("Sparkle", "emoji/sparkles", {3.25f, 3.5f}, 3).add<BlinkEffect>();
    b.label(backdrop, "Sticker", {2.6f, 2.1f});

    add_celebrations(b, demo);
    // Order 50 puts the controls in front of every item, so something dragged under a button is
    // hidden by it.
    Object& hud = ui::canvas(s, "Hud", 50);
    add_hud(b, hud, demo);
    add_shop(b, hud, demo);

    // These two are given the scene and not the hud canvas that the earlier steps build on.
    add_not_enough_panel(s, demo);
    demo.StarsClick = add_reward_board(s).ref();
}

}  // namespace nestling
