// `nestling --headless --demo`: the whole game plays itself with the shipped services.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/core/log.h"
#include "platform/store/store.h"
#include "support/play_scene.h"

namespace nestling {
namespace {

// Splits at newlines, so the newline that ends the output adds no empty last line, and back() is
// the last line printed.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(HeadlessDemo, PlaysFromBootToTheEndAndSaysSo) {
    // The process id keeps test processes running at the same time in separate directories.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("nestling-demo-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    Options o;
    o.headless = true;
    o.demo = true;
    o.data_dir = data.string();
    ::testing::internal::CaptureStdout();
    const int status = run_app(o);
    const std::vector<std::string> lines = lines_of(::testing::internal::GetCapturedStdout());
    int claimed = 0;
    {
        // The rewards are read after the run has ended and before the directory is removed. The
        // block ends the log's life, and the store is a temporary that is gone by then too.
        Log quiet;
        claimed = testing::claimed_rewards(Store(data / "settings.db", quiet));
    }
    std::filesystem::remove_all(data);

    EXPECT_EQ(status, 0);
    // Stops the test here when the output is short, since the checks below index lines directly.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "scene Splash");
    EXPECT_EQ(lines[3], "scene SelectionScene");
    int scenes = 0;
    // Adds 1 for each line that begins with the prefix; the closing "demo complete: scenes=" line
    // does not count.
    for (const std::string& l : lines) scenes += l.rfind("scene ", 0) == 0;
    // The splash, the boot bar and the menu, then a round from the hub as the table has it.
    const testing::Round round = testing::round_from_the_hub();
    EXPECT_EQ(scenes, 3 + round.scenes);
    // The total is the round's coins plus the claimed rewards: 200 and 50 would print coins=250.
    EXPECT_EQ(lines.back(), "demo complete: scenes=" + std::to_string(scenes) +
                                " coins=" + std::to_string(round.coins + claimed));
    EXPECT_EQ(lines[lines.size() - 2], "scene SelectionScene");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "scene MomRoomDecoration"), lines.end());
}

}  // namespace
}  // namespace nestling
