// Saved progress survives the process being killed at any moment, as a phone kills an app.
//
// A child process plays reward boards and buys the kit demo's locked items against one data
// directory, telling the parent through a pipe what it is about to commit ("P coins", "B key")
// and what has been committed ("C coins", "L key"). The parent kills it with SIGKILL after a
// random while, many times over the same directory, and after each kill opens the store: the
// balance is the last committed value (or the one being committed at the kill), and no bought
// lock is lost.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <sstream>
#include <string>

#include "app/scene_table.h"
#include "platform/store/store.h"
#include "support/harness.h"

namespace nestling {
namespace {

void say(int fd, const std::string& line) {
    const std::string l = line + "\n";
    if (write(fd, l.data(), l.size()) < 0) _exit(3);
}

// Plays for ever: whichever lock the balance can buy, then a board of five coins.
[[noreturn]] void child(int fd, const std::filesystem::path& dir) {
    testing::Harness h(1, dir);
    register_game_scenes(h.engine().scenes());
    auto coins = [&] { return h.store().get_int("TotalCoins"); };
    for (;;) {
        h.open("KitDemo");
        for (auto [key, price] :
             {std::pair{"Lock_KitDemo_Crown", 10}, std::pair{"Lock_KitDemo_Dress", 30}}) {
            if (h.store().get_int(key) == 1 || coins() < price || !h.find(key)) continue;
            say(fd, "B " + std::string(key) + " " + std::to_string(coins() - price));
            h.tap(key);
            if (h.store().get_int(key) == 1) say(fd, "L " + std::string(key));
            say(fd, "C " + std::to_string(coins()));
        }
        h.tap("Next");
        h.seconds(0.7f);  // the coins drop into view
        for (int i = 1; i <= 5; ++i) {
            say(fd, "P " + std::to_string(coins() + 4));
            h.tap("Coin" + std::to_string(i));
            say(fd, "C " + std::to_string(coins()));
        }
    }
}

struct Told {
    int committed = 0;
    int pending = -1;  // a value told as about to be committed after the last commit
    std::vector<std::string> bought;
};

Told read_all(int fd, Told t) {
    std::string all;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        all.append(buf, static_cast<std::size_t>(n));
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        std::string kind, what;
        l >> kind >> what;
        if (kind == "C") t.committed = std::stoi(what), t.pending = -1;
        if (kind == "P") t.pending = std::stoi(what);
        if (kind == "B") l >> t.pending;
        if (kind == "L") t.bought.push_back(what);
    }
    return t;
}

TEST(CrashSafety, AKillAtAnyMomentLosesNoCommittedWrite) {
    testing::TempDir dir;
    std::mt19937 rng(20261223);
    Told told;
    const int rounds = 24;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            child(fds[1], dir.path());
        }
        close(fds[1]);
        usleep(std::uniform_int_distribution<int>(20'000, 400'000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself in round " << round;
        told = read_all(fds[0], told);
        close(fds[0]);

        std::vector<std::string> lines;
        Log log;
        log.set_sink([&](const std::string& l) { lines.push_back(l); });
        Store store(dir.path() / "settings.db", log);
        const int coins = store.get_int("TotalCoins");
        EXPECT_TRUE(coins == told.committed || coins == told.pending)
            << "round " << round << ": saved " << coins << ", committed " << told.committed
            << ", pending " << told.pending;
        for (const std::string& key : told.bought) EXPECT_EQ(store.get_int(key), 1) << key;
        EXPECT_TRUE(lines.empty()) << "the store was not clean after a kill: " << lines.front();
        told.committed = coins;  // the next round goes on from what is saved
        told.pending = -1;
    }
    EXPECT_GT(told.committed, 0);       // the child got far enough to save something
    EXPECT_FALSE(told.bought.empty());  // and to buy something
}

}  // namespace
}  // namespace nestling
