// What a run claims on disk: its data directory alone, its log, its shots directory.
#include "app/run_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/app.h"
#include "platform/core/log.h"

namespace nestling {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RunFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "nestling-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        options_.headless = true;
        options_.ticks = 1;
        options_.data_dir = (dir_ / "data").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    Options options_;
};

// A second copy of the game on the same data directory (here a child process holding it) is
// refused before it touches the store; once the first is gone, the directory is free again.
TEST_F(RunFilesTest, ASecondCopyOnOneDataDirIsRefusedUntouched) {
    fs::create_directories(options_.data_dir);
    int go[2], ready[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(ready), 0);
    pid_t first = fork();
    ASSERT_NE(first, -1);
    if (first == 0) {
        DataDirLock lock(options_.data_dir);
        char c = lock.outcome() == DataDirLock::Outcome::held ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        (void)!read(go[0], &c, 1);  // holds the directory until the test says go
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run_app(options_), 2);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "nestling: another copy of the game is using " + options_.data_dir +
                        "; close it first\n");
    EXPECT_TRUE(fs::is_empty(options_.data_dir));  // no store, no log

    (void)!write(go[1], "g", 1);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(run_app(options_), 0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(fs::exists(fs::path(options_.data_dir) / "settings.db"));
}

TEST_F(RunFilesTest, AShotsDirectoryThatCannotBeMadeIsRefusedAtTheStart) {
    std::ofstream(dir_ / "a-file") << "x";
    options_.shots_dir = (dir_ / "a-file" / "shots").string();
    std::string refused;
    {
        RunFiles files;  // holds the data directory until the run below
        refused = claim_run_files(options_, files);
    }
    EXPECT_EQ(refused.rfind("cannot write screenshots to " + options_.shots_dir + " (", 0), 0u)
        << refused;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run_app(options_), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "nestling: " + refused + "\n");
}

// Each run writes its own log into the data directory; the last few runs are kept.
TEST_F(RunFilesTest, TheLastRunsKeepTheirLogs) {
    for (int run = 1; run <= RunFiles::kRunLogs + 1; ++run) {
        RunFiles files;
        ASSERT_EQ(claim_run_files(options_, files), "");
        Log log;
        files.attach(log, false);
        ::testing::internal::CaptureStderr();
        log.info("developer line of run " + std::to_string(run));
        log.warn("warning of run " + std::to_string(run));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "warning of run " + std::to_string(run) + "\n");
    }
    const fs::path log = fs::path(options_.data_dir) / RunFiles::kLogName;
    EXPECT_EQ(read_text(log), "developer line of run 4\nwarning of run 4\n");
    EXPECT_EQ(read_text(log.string() + ".1"), "developer line of run 3\nwarning of run 3\n");
    EXPECT_EQ(read_text(log.string() + ".2"), "developer line of run 2\nwarning of run 2\n");
    EXPECT_FALSE(fs::exists(log.string() + ".3"));
}

TEST(RunLog, VerboseShowsDeveloperLinesAndAFullFileStops) {
    Log log;
    log.set_verbose(true);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const int fd = dup(fileno(file));
    log.set_file(file);
    ::testing::internal::CaptureStderr();
    log.info("vibrate 40 ms");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "vibrate 40 ms\n");
    log.set_verbose(false);
    const std::string line(1000, 'x');
    for (long written = 0; written < 2 * Log::kFileLimit; written += 1001) log.info(line);
    const off_t size = lseek(fd, 0, SEEK_END);
    close(fd);
    EXPECT_GT(size, Log::kFileLimit - 1001);
    EXPECT_LT(size, Log::kFileLimit + 100);
}

}  // namespace
}  // namespace nestling
