// Whether a frame would look different from the last one drawn: what lets the window skip
// drawing a still screen. Every kind of change to what is drawn must count; a tick that changes
// nothing must not.
#include <gtest/gtest.h>

#include <functional>

#include "content/showcase/generated_pictures.h"
#include "platform/headless/headless_screen.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/sdl/bundled_files.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Each object here is one that the cases below change, looked up by its name through h.obj, so
// renaming or dropping one breaks the case that uses it. Both scenes in these tests are built by
// this function.
void still_scene(Scene& s) {
    Object& camera = s.create("Camera");
    camera.tag = "MainCamera";
    camera.add<Camera>();
    Object& ball = s.create("Ball");
    ball.add<SpriteRenderer>(generated_sprite(circle_picture(40)));
    Object& canvas = s.create("Canvas");
    // Eighty canvas units make one world unit, so the 300 wide panel spans 3.75 world units.
    canvas.transform.set_local_scale({1.0f / 80.0f, 1.0f / 80.0f, 1.0f});
    canvas.transform.set_rect({Camera::kScreenWidth, Camera::kScreenHeight});
    canvas.add<Canvas>();
    Object& panel = s.create("Panel", &canvas);
    panel.transform.set_rect({300.0f, 100.0f});
    panel.add<Image>().corner_radius = 20.0f;
    Object& label = s.create("Label", &canvas);
    label.transform.set_rect({300.0f, 60.0f});
    label.add<Text>("Coins 3", 32.0f);
    Object& button = s.create("Button", &canvas);
    button.transform.set_rect({100.0f, 60.0f}, {0.1f, 0.1f});
    button.add<Image>();
    button.add<Button>();
    Object& page = s.create("Page");
    page.transform.set_position({3.0f, 0.0f, 0.0f});
    page.add<SpriteRenderer>(generated_sprite(std::make_shared<PixelTexture>(32, 32)));
}

// Every test starts with the scene already drawn once, which gives changed() a last frame to
// compare against. The harness is declared before the screen because the screen is built from its
// engine, and so it also outlives the screen.
class FrameChange : public ::testing::Test {
protected:
    void SetUp() override {
        h.add_scene("Still", still_scene);
        h.open("Still");
        h.tick();
        screen.draw();
    }
    testing::Harness h;
    HeadlessScreen screen{h.engine(), {}, bundled_font_file()};
};

TEST_F(FrameChange, AStillSceneNeedsNoNewFrame) {
    EXPECT_FALSE(screen.changed());
    // None of these ticks is followed by a draw, so the comparison is still with the frame drawn
    // in SetUp.
    h.tick(30);
    EXPECT_FALSE(screen.changed());
}

// Changes pile up, since no case undoes its own and each is compared with the frame drawn after
// the case before. Order therefore matters: the ball has to move and fade before it is hidden, as
// a change to a hidden sprite would not show.
TEST_F(FrameChange, EveryChangeToWhatIsDrawnCounts) {
    struct Case {
        const char* what;
        std::function<void(testing::Harness&)> change;
    };
    const Case cases[] = {
        {"a sprite moves by a hair",
         [](testing::Harness& h) {
             // At 80 pixels a unit this is 0.08 of a pixel, so even a move smaller than a pixel
             // has to count.
             Transform& t = h.obj("Ball").transform;
             t.set_local_position(t.local_position() + Vec3{0.001f, 0.0f, 0.0f});
         }},
        {"a parent turns",
         [](testing::Harness& h) { h.obj("Canvas").transform.set_local_rotation(1.0f); }},
        {"a sprite fades",
         [](testing::Harness& h) { h.obj("Ball").get<SpriteRenderer>()->color.a = 0.5f; }},
        {"a sprite hides", [](testing::Harness& h) { h.obj("Ball").set_active(false); }},
        {"a panel's corners",
         [](testing::Harness& h) { h.obj("Panel").get<Image>()->corner_radius = 10.0f; }},
        {"a bar fills",
         [](testing::Harness& h) {
             Image& bar = *h.obj("Panel").get<Image>();
             // With FillMethod::None the amount leaves the shape whole, so the method is set along
             // with it.
             bar.fill_method = FillMethod::Horizontal;
             bar.set_fill_amount(0.5f);
         }},
        {"a text's words",
         [](testing::Harness& h) { h.obj("Label").get<Text>()->text = "Coins 4"; }},
        {"a text's colour",
         [](testing::Harness& h) { h.obj("Label").get<Text>()->color.r = 0.9f; }},
        {"a button held",
         [](testing::Harness& h) { h.obj("Button").get<Button>()->pressed = true; }},
        {"a button locked",
         [](testing::Harness& h) { h.obj("Button").get<Button>()->interactable = false; }},
        {"the camera's background",
         [](testing::Harness& h) { h.obj("Camera").get<Camera>()->background.g = 0.5f; }},
        {"the camera moves",
         [](testing::Harness& h) {
             h.obj("Camera").transform.set_local_position({1.0f, 0.0f, 0.0f});
         }},
        {"a picture is painted",
         [](testing::Harness& h) {
             // The sprite keeps the same PixelTexture and only its contents differ, so comparing
             // which texture is shown would miss this.
             h.obj("Page").get<SpriteRenderer>()->sprite.pixels->set_pixel(3, 3, {255, 0, 0, 255});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(h);
        // There is no tick between the change and this check, so the change has to be seen from
        // the objects as they stand.
        EXPECT_TRUE(screen.changed());
        screen.draw();
        EXPECT_FALSE(screen.changed());  // drawn: still again
    }
}

TEST_F(FrameChange, ASceneChangeCounts) {
    // The new scene has the same layout, colours and words as the old one, yet switching to it
    // must still ask for a new frame.
    h.add_scene("Other", still_scene);
    h.open("Other");
    h.tick();
    EXPECT_TRUE(screen.changed());
    screen.draw();
    EXPECT_FALSE(screen.changed());
}

}  // namespace
}  // namespace nestling
