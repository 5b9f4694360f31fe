// The game starts whatever state its saved settings are in: a damaged file is moved aside with
// a clear line and the game starts clean; a data directory that cannot be written still plays,
// without saving.
#include <gtest/gtest.h>

#include <fstream>

#include "app/scene_table.h"
#include "progress/coin_counter.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Boots from the first scene of the build to the main menu.
void boot(testing::Harness& h) {
    register_game_scenes(h.engine().scenes());
    ASSERT_TRUE(h.engine().scenes().load(0));
    h.seconds(12.0f);
    EXPECT_EQ(h.scene_name(), "MainMenu");
}

TEST(StoreRecovery, ADamagedFileIsMovedAsideAndTheGameStartsClean) {
    struct Case {
        const char* what;
        bool cut;
    };
    for (const Case c : {Case{"garbage", false}, Case{"cut in half", true}}) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        {
            testing::Harness first(1, dir.path());
            for (int i = 0; i < 200; ++i) first.store().set_int("Lock" + std::to_string(i), 1);
            add_coins(first.engine(), 120);
        }
        const auto file = dir.path() / "settings.db";
        if (c.cut) {
            std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        } else {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5a');
        }
        std::filesystem::remove(dir.path() / "settings.db-wal");
        testing::Harness again(1, dir.path());
        EXPECT_TRUE(again.logged_starting("settings store: ")) << "no line about the damaged file";
        EXPECT_EQ(total_coins(again.engine()), 0);
        boot(again);
        add_coins(again.engine(), 4);  // and it saves again
        EXPECT_EQ(total_coins(again.engine()), 4);
    }
}

TEST(StoreRecovery, AnUnwritableDataDirectoryStillPlays) {
    testing::TempDir dir;
    // A data directory inside a plain file can be neither made nor written, even by root.
    std::ofstream(dir.path() / "file") << "x";
    testing::Harness h(1, dir.path() / "file" / "nestling");
    EXPECT_TRUE(h.logged_starting("settings store: cannot "));
    boot(h);
    add_coins(h.engine(), 8);
    EXPECT_EQ(total_coins(h.engine()), 8);  // kept for the run
}

}  // namespace
}  // namespace nestling
