// The ironing played in its scene: a cloth's coming, the iron's drag, a done cloth's leaving and
// the next one's coming, Next and the board after the second cloth, the end after the fifth,
// the sprayer, and the ways out (Next and the board lead on to the folding).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "platform/audio/audio_source.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "progress/scenetools_extra.h"
#include "scenes/housework/ironing_drawable_pressing.h"
#include "scenes/housework/ironing_iron_drag.h"
#include "scenes/housework/ironing_scene.h"
#include "support/harness.h"

namespace nestling {
namespace {

// The clothes in the order they come onto the board: while DressCounter is n, the cloth being
// ironed is entry n - 1, so 3 stands for Trousers. The size comes from the scene, so one name too
// many does not compile, while one too few would leave an empty name at the end.
const std::array<std::string, IronScene::kClothes> kClothes = {"Shirt", "Dress", "Trousers",
                                                               "Skirt", "Onesie"};

// Opens the game's own scene from the scene table and stops one tick after its start, with the
// first cloth still on its way. A test that needs the iron must first wait kArriveSeconds and a
// little more.
struct Ironing : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.open("PressingScene2");
        h.tick();  // the scene's start
    }
    // Looked up afresh at each call, because the last test opens the scene more than once and a
    // kept reference would belong to the scene that was left.
    IronScene& scene() { return *h.obj("IronController").get<IronScene>(); }
    Object& iron() { return h.obj("Iron"); }
    // A hidden object counts as not found, which is why the arrow can be missing here while the
    // scene's own ArrowPress field still reaches it.
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    bool playing(const std::string& sound) { return h.obj(sound).get<AudioSource>()->is_playing(); }
    bool steaming() { return h.obj("Steam").get<ParticleSystem>()->is_playing(); }
    Vec3 at(const std::string& name) { return h.obj(name).transform.local_position(); }
    // The cloth on the board turns smooth at once, as its ironing surface finishes it.
    void iron_out(const std::string& cloth) {
        // This skips the strokes and the percentage altogether, so the tests that use it are about
        // what follows a done cloth.
        h.obj(cloth).get<DrawablePressing>()->SetReferenceImageComplete();
    }
    // From one cloth done to the next one on the board.
    void until_next_cloth() {
        // The three phases run one after the other, and the extra 0.05 s carries the clock just
        // past the end of the last, when the iron is armed again.
        h.seconds(IronScene::kLeaveSeconds + IronScene::kNextClothDelay +
                  IronScene::kArriveSeconds + 0.05f);
    }
};

TEST_F(Ironing, EveryClothKeepsItsOutlineAndNearlyAllOfItIsToIron) {
    for (const std::string& name : kClothes) {
        SCOPED_TRACE(name);
        const DrawablePressing& cloth = *h.obj(name).get<DrawablePressing>();
        const std::vector<Rgba8>& crumpled = cloth.defaultImageColorsArray;
        const std::vector<Rgba8>& smooth = cloth.referenceImageColorsArray;
        // The loop below reads both arrays with one index, so a difference in size has to end the
        // test here.
        ASSERT_EQ(crumpled.size(), smooth.size());
        int opaque = 0, outline_differs = 0;
        for (std::size_t i = 0; i < crumpled.size(); ++i) {
            if (crumpled[i].a != 0) ++opaque;
            if (crumpled[i].a != smooth[i].a) ++outline_differs;
        }
        // Ironing keeps a pixel's alpha, so a cloth whose two looks had different outlines could
        // never turn fully into the smooth one by strokes.
        EXPECT_EQ(outline_differs, 0);
        // The product is taken before the division: with 1000 opaque pixels, more than 950 must be
        // left to iron. Opaque here means any alpha but 0.
        EXPECT_GT(cloth.totalNumOfPixels, opaque * 95 / 100);
    }
}

TEST_F(Ironing, TheFirstClothComesOntoTheBoardAndTheIronIsArmedWhenItArrives) {
    EXPECT_EQ(scene().DressCounter, 1);
    // The whole list is compared, so this also holds that no banner has been asked for yet.
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"ShowInterstitial", "Iron Scene"}}));
    EXPECT_FALSE(iron().get<Collider>()->enabled());
    EXPECT_FALSE(iron().get<IronDrag>());
    // The two waits stand on either side of the arrival: 0.05 s before it there is no arrow, and
    // 0.05 s after it the iron is ready.
    h.seconds(IronScene::kArriveSeconds - 0.05f);
    EXPECT_FALSE(shown("Arrow"));
    h.seconds(0.1f);
    EXPECT_EQ(at("Shirt"), IronScene::kOnBoard);
    EXPECT_NE(at("Dress"), IronScene::kOnBoard);
    EXPECT_TRUE(shown("Arrow"));
    EXPECT_TRUE(iron().get<Collider>()->enabled());
    EXPECT_TRUE(iron().get<IronDrag>());
    EXPECT_EQ(iron().transform.local_position(), IronScene::kIronHome);
    h.seconds(IronScene::kBannerDelay);
    EXPECT_EQ(h.ads().count("ShowBanner"), 1);
    // A second DragAdd adds no second drag.
    scene().DragAdd();
    h.tick();
    EXPECT_EQ(iron().get_all<IronDrag>().size(), 1u);
    EXPECT_TRUE(h.logged("Already Drag"));
}

TEST_F(Ironing, TheHeldIronSteamsAndHissesWithinItsClampAndGoesBackToRestOnRelease) {
    h.seconds(IronScene::kArriveSeconds + 0.05f);
    // Read before the press, since holding the iron raises its sprite to kHeldSpriteOrder.
    const int rest_order = iron().get<SpriteRenderer>()->sorting_order;
    h.press(h.screen_of("Iron"));
    EXPECT_TRUE(steaming());
    EXPECT_TRUE(playing("IronSound"));
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_EQ(iron().get<SpriteRenderer>()->sorting_order, ReturnHomeDrag::kHeldSpriteOrder);
    h.move(h.screen_of_world({12, -7}));  // far off the board, right and down
    EXPECT_EQ(iron().transform.position(), (Vec3{IronDrag::kMaxX, IronDrag::kMinY, 0}));
    h.release();
    // No tick comes between the release and this check, so the iron must be back at once and not
    // glide home.
    EXPECT_EQ(iron().transform.local_position(), IronScene::kIronHome);
    EXPECT_EQ(iron().get<SpriteRenderer>()->sorting_order, rest_order);
    EXPECT_FALSE(steaming());
    EXPECT_FALSE(playing("IronSound"));
    EXPECT_TRUE(shown("Arrow"));
}

TEST_F(Ironing, ADoneClothLeavesAndTheNextComesWhileTheIronRests) {
    h.seconds(IronScene::kArriveSeconds + 0.05f);
    const int rest_order = iron().get<SpriteRenderer>()->sorting_order;
    h.press(h.screen_of("Iron"));  // the cloth is done in the child's hand
    iron_out("Shirt");
    h.tick();
    // The finger is still down, so everything that a release would put back (place, sprite order,
    // steam, sound) has to be put back by the cloth's end. The release further down then comes
    // when the drag is already gone.
    EXPECT_FALSE(iron().get<IronDrag>());
    EXPECT_FALSE(iron().get<Collider>()->enabled());
    EXPECT_EQ(iron().transform.local_position(), IronScene::kIronHome);
    EXPECT_EQ(iron().get<SpriteRenderer>()->sorting_order, rest_order);
    EXPECT_FALSE(steaming());
    EXPECT_FALSE(playing("IronSound"));
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_FALSE(shown("Next"));
    h.release();
    h.seconds(IronScene::kLeaveSeconds);
    EXPECT_EQ(at("Shirt"), IronScene::kAway);
    // The counter moves on when the pause after the leaving is over, not when the cloth is done:
    // it is still 1 a tenth of a second before that, and 2 after it.
    h.seconds(IronScene::kNextClothDelay - 0.1f);
    EXPECT_EQ(scene().DressCounter, 1);
    h.seconds(0.1f);
    EXPECT_EQ(scene().DressCounter, 2);
    h.seconds(IronScene::kArriveSeconds);
    EXPECT_EQ(at("Dress"), IronScene::kOnBoard);
    EXPECT_TRUE(iron().get<IronDrag>());
    EXPECT_TRUE(shown("Arrow"));
    EXPECT_EQ(h.obj("IronBarFill").get<Image>()->fill_amount(), 0.0f);
}

TEST_F(Ironing, NextAndTheBoardComeAfterTheSecondClothAndTheFifthEndsTheScene) {
    h.seconds(IronScene::kArriveSeconds + 0.05f);
    iron_out("Shirt");
    until_next_cloth();
    EXPECT_FALSE(shown("Next"));
    iron_out("Dress");
    // Next is there within the finishing call itself, with no tick in between.
    EXPECT_TRUE(shown("Next"));
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    // Two clothes are done by now, so the loop starts at index 2: it waits for DressCounter 3 and
    // irons Trousers, and ends with DressCounter 5 and Onesie.
    for (int cloth = 2; cloth < IronScene::kClothes; ++cloth) {
        until_next_cloth();
        ASSERT_EQ(scene().DressCounter, cloth + 1);
        iron_out(kClothes[static_cast<std::size_t>(cloth)]);
    }
    // There is no arrival to wait for after the fifth cloth, yet the counter still steps on, to 6.
    h.seconds(IronScene::kLeaveSeconds + IronScene::kNextClothDelay + 0.05f);
    EXPECT_EQ(scene().DressCounter, IronScene::kClothes + 1);
    EXPECT_TRUE(h.logged("Press Done"));
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_EQ(scene().ArrowPress->transform.local_scale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(shown("Next"));
    // One came at the scene's start, so exactly one more was asked for on the way to the end.
    EXPECT_EQ(h.ads().count("ShowInterstitial"), 2);
}

TEST_F(Ironing, TheSprayerSpraysWhileHeldAndGoesHome) {
    // Taken before the press, as the sprayer follows the finger from then on.
    const Vec3 home = at("Sprayer");
    h.press(h.screen_of("Sprayer"));
    EXPECT_TRUE(h.obj("Nozzle").get<ParticleSystem>()->is_playing());
    EXPECT_TRUE(h.obj("Spray").get<ParticleSystem>()->is_playing());
    EXPECT_TRUE(playing("ShowerSound"));
    h.move(h.screen_of("Shirt"));
    EXPECT_NE(at("Sprayer"), home);
    h.release();
    EXPECT_EQ(at("Sprayer"), home);
    EXPECT_FALSE(h.obj("Nozzle").get<ParticleSystem>()->is_playing());
    EXPECT_FALSE(playing("ShowerSound"));
}

TEST_F(Ironing, NextAndTheBoardLeadOnToTheFoldingAndHomeToTheHub) {
    // Brings Next up directly, without ironing two clothes first.
    scene().NextBtnAfter2star();
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "FoldingScene");
    h.open("PressingScene2");
    h.seconds(IronScene::kArriveSeconds + 0.05f);
    iron_out("Shirt");
    until_next_cloth();
    iron_out("Dress");
    h.seconds(0.6f);  // the coins drop in
    for (int num = 1; num <= 5; ++num) h.tap("Coin" + std::to_string(num));
    EXPECT_EQ(h.store().get_int("TotalCoins"), 20);
    // Nothing is tapped after the fifth coin: the board changes the scene by itself.
    h.seconds(2.1f);
    EXPECT_EQ(h.scene_name(), "FoldingScene");
    h.open("PressingScene2");
    h.tap("Home");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

}  // namespace
}  // namespace nestling
