// Screenshots of a headless run: one per scene once settled, one per finished step, numbered.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/headless/headless_screen.h"
#include "platform/headless/shot_recorder.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Runs small scenes on a test engine with a headless screen and checks which pictures ShotRecorder
// writes, by file name and order. The run loop tells the recorder about each tick, asks whether a
// shot is due, and draws the screen only then. Scene loads and finished steps do not write at
// once; they lead to a shot on a later tick.
std::vector<std::string> names(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> out;
    for (auto& f : files) out.push_back(f.filename().string());
    return out;
}

// Member order matters: screen and shots are built from h and dir, and are destroyed before them.
struct ShotRun {
    testing::Harness h;
    testing::TempDir dir;
    HeadlessScreen screen{h.engine(), {}, ""};
    ShotRecorder shots{h.engine(), dir.path() / "shots"};

    ShotRun() {
        h.add_scene("Hub", [](Scene& s) { s.create("x"); });
        h.add_scene("Bath Time", [](Scene& s) { s.create("y"); });
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            h.tick();
            shots.after_tick();
            if (shots.due()) shots.save(screen.draw());
        }
    }
};

TEST(ShotRecorder, ShootsEachSceneOnceSettledAndEachStep) {
    ShotRun run;
    run.h.engine().scenes().load("Hub");
    run.ticks(ShotRecorder::kSettleTicks);
    EXPECT_TRUE(run.shots.written().empty());
    // All kSettleTicks pass without a picture; the tick after them takes it.
    run.ticks(1);
    EXPECT_EQ(names(run.shots.written()), (std::vector<std::string>{"001-Hub.png"}));
    run.shots.step_finished("soap on");
    run.ticks(1);
    run.h.engine().scenes().load("Bath Time");
    // Thirty ticks run well past settling, yet the scene is shot once. Numbers go on across scenes
    // and steps, and spaces in names become underscores.
    run.ticks(30);
    EXPECT_EQ(
        names(run.shots.written()),
        (std::vector<std::string>{"001-Hub.png", "002-Hub-soap_on.png", "003-Bath_Time.png"}));

    SDL_Surface* png = IMG_Load(run.shots.written()[0].string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 800);
    SDL_FreeSurface(png);
}

TEST(ShotRecorder, ASceneLeftBeforeItSettledIsNotShotButTheLastOneIsAtTheEnd) {
    ShotRun run;
    run.h.engine().scenes().load("Hub");
    run.ticks(3);
    run.h.engine().scenes().load("Bath Time");
    run.ticks(3);
    // Three ticks are too few to settle, so this makes the last scene due without waiting. Hub was
    // left early and used up no number, which is why Bath Time gets 001.
    run.shots.settle_now();  // the run ends
    run.ticks(0);
    if (run.shots.due()) run.shots.save(run.screen.draw());
    EXPECT_EQ(names(run.shots.written()), (std::vector<std::string>{"001-Bath_Time.png"}));
}

}  // namespace
}  // namespace nestling
