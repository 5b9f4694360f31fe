#include "platform/store/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace nestling {
namespace {

namespace fs = std::filesystem;

// "" for anything but a regular file.
std::string read_bytes(const fs::path& path) {
    if (!fs::is_regular_file(path)) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a database file directly, below the store.
void exec_sql(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string query_one(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Runs `sets` on a store in a child process that is then killed: no destructor runs and no
// checkpoint happens, as when a phone ends a game in the background.
void set_then_get_killed(const fs::path& path, const std::function<void(Store&)>& sets) {
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log quiet;
        quiet.set_sink([](const std::string&) {});
        sets(*new Store(path, quiet));  // never destroyed
        kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

bool contains(const std::string& line, const fs::path& path) {
    return line.find("\"" + path.string() + "\"") != std::string::npos;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "nestling-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        log_.set_sink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    fs::path path() const { return dir_ / "settings.db"; }
    std::unique_ptr<Store> open() { return std::make_unique<Store>(path(), log_); }

    fs::path dir_;
    Log log_;
    std::vector<std::string> lines_;
};

TEST_F(StoreTest, KeepsEveryKindAcrossAReopen) {
    {
        auto store = open();
        store->set_int("TotalCoins", 120);
        store->set_int("Negative", std::numeric_limits<int>::min());
        store->set_int("Biggest", std::numeric_limits<int>::max());
        store->set_float("Bath Master", 3.75f);
        store->set_string("LastScene", "BathScene");
        store->set_string("Empty", "");
        store->set_int("TotalCoins", 124);             // the last write wins
        EXPECT_EQ(store->get_int("TotalCoins"), 124);  // at once, in the same run
    }
    auto store = open();
    EXPECT_EQ(store->get_int("TotalCoins"), 124);
    EXPECT_EQ(store->get_int("Negative"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->get_int("Biggest"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->get_float("Bath Master"), 3.75f);
    EXPECT_EQ(store->get_string("LastScene"), "BathScene");
    EXPECT_EQ(store->get_string("Empty", "fallback"), "");  // saved empty is not missing
    EXPECT_TRUE(lines_.empty());
}

TEST_F(StoreTest, MissingKeysReadAsTheFallbackOrZero) {
    auto store = open();
    store->set_int("Present", 1);
    EXPECT_EQ(store->get_int("GiftCrib"), 0);
    EXPECT_EQ(store->get_int("GiftCrib", 7), 7);
    EXPECT_EQ(store->get_float("Feeder"), 0.0f);
    EXPECT_EQ(store->get_float("Feeder", 2.5f), 2.5f);
    EXPECT_EQ(store->get_string("Name"), "");
    EXPECT_EQ(store->get_string("Name", "Mia"), "Mia");
    EXPECT_EQ(store->get_int("present"), 0);  // keys are case-sensitive
}

// A key holds one value of one kind: a set of another kind replaces it, and a read of another
// kind than it holds gives the fallback, before and after a reopen.
TEST_F(StoreTest, ASetOfAnotherKindReplacesTheValueAndItsKind) {
    {
        auto store = open();
        store->set_int("k", 5);
        store->set_float("k", 1.5f);
        EXPECT_EQ(store->get_float("k"), 1.5f);
        EXPECT_EQ(store->get_int("k", -1), -1);
        store->set_string("k", "five");
        EXPECT_EQ(store->get_float("k", -1.0f), -1.0f);
        EXPECT_EQ(store->get_string("k"), "five");
    }
    auto store = open();
    EXPECT_EQ(store->get_string("k"), "five");
    EXPECT_EQ(store->get_int("k", -1), -1);
    EXPECT_EQ(store->get_float("k", -1.0f), -1.0f);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(StoreTest, KeysAndValuesFullOfSqlAreStoredAsText) {
    const std::vector<std::string> hostile = {
        "'; DROP TABLE settings; --",
        "'; DROP TABLE x; --",
        "\"quoted\" and 'single'",
        "a;b;c",
        "Robert'); DELETE FROM settings WHERE ('1' = '1",
        "?1 ?2 :name @x $y",
        std::string("nul\0inside", 10),
        "",
        "Bébé 🍼",
    };
    {
        auto store = open();
        store->set_int("TotalCoins", 40);
        for (const auto& text : hostile) store->set_string(text, text);
    }
    auto store = open();
    EXPECT_EQ(store->get_int("TotalCoins"), 40);
    for (const auto& text : hostile) EXPECT_EQ(store->get_string(text, "missing"), text);
    store.reset();
    EXPECT_EQ(query_one(path(), "SELECT count(*) FROM settings"),
              std::to_string(hostile.size() + 1));
    EXPECT_TRUE(lines_.empty());  // the reopen found our table as it was made
}

TEST_F(StoreTest, FloatsRoundTripBitExactly) {
    const std::vector<float> floats = {
        0.1f,
        -0.0f,
        1.0f / 3.0f,
        16777216.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::nextafter(1.0f, 2.0f),
    };
    {
        auto store = open();
        for (std::size_t i = 0; i < floats.size(); ++i) {
            store->set_float("f" + std::to_string(i), floats[i]);
        }
        store->set_float("nan", std::numeric_limits<float>::quiet_NaN());
    }
    auto store = open();
    for (std::size_t i = 0; i < floats.size(); ++i) {
        float read = store->get_float("f" + std::to_string(i));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i]))
            << "float " << floats[i] << " came back as " << read;
    }
    EXPECT_TRUE(std::isnan(store->get_float("nan", 1.0f)));
}

// Every set is committed before it returns: a process killed right after its sets (no
// destructor, no checkpoint, the write-ahead log left behind) loses none of them.
TEST_F(StoreTest, AProcessKilledAfterASetLosesNothing) {
    ASSERT_NO_FATAL_FAILURE(set_then_get_killed(path(), [](Store& store) {
        store.set_int("TotalCoins", 44);
        store.set_float("progress", 0.25f);
        store.set_string("name", "Mia");
    }));
    EXPECT_TRUE(fs::exists(path().string() + "-wal"));  // the kill came before any checkpoint

    auto store = open();
    EXPECT_EQ(store->get_int("TotalCoins"), 44);
    EXPECT_EQ(store->get_float("progress"), 0.25f);
    EXPECT_EQ(store->get_string("name"), "Mia");
    EXPECT_TRUE(lines_.empty());
}

struct BadFile {
    const char* what;
    std::function<void(const fs::path&)> make;
    friend void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.what; }
};

class StoreBadFileTest : public StoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(StoreBadFileTest, IsMovedAsideAndAFreshStoreIsUsed) {
    GetParam().make(path());
    const std::string bad_bytes = read_bytes(path());
    lines_.clear();

    auto store = open();
    const fs::path aside = path().string() + ".corrupt";
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_TRUE(contains(lines_[0], path())) << lines_[0];
    EXPECT_TRUE(contains(lines_[0], aside)) << lines_[0];
    EXPECT_TRUE(read_bytes(aside) == bad_bytes);  // kept as it was, for whoever wants to look

    EXPECT_EQ(store->get_int("TotalCoins"), 0);
    store->set_int("TotalCoins", 8);
    store.reset();
    store = open();
    EXPECT_EQ(store->get_int("TotalCoins"), 8);
    EXPECT_EQ(lines_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Store, StoreBadFileTest,
    ::testing::Values(
        BadFile{"garbage",
                [](const fs::path& path) {
                    std::string bytes;
                    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) % 251);
                    write_bytes(path, bytes);
                }},
        BadFile{"cut_in_half",
                [](const fs::path& path) {
                    Log quiet;
                    {
                        Store store(path, quiet);
                        for (int i = 0; i < 300; ++i) {
                            store.set_string("achievement " + std::to_string(i),
                                             std::string(100, static_cast<char>('a' + i % 26)));
                        }
                    }
                    fs::resize_file(path, fs::file_size(path) / 2);
                }},
        BadFile{"index_out_of_step_with_its_table",
                [](const fs::path& path) {
                    Log quiet;
                    Store(path, quiet).set_int("TotalCoins", 40);
                    // Rename the key in the primary-key index only: every read still works,
                    // only the integrity check sees it.
                    const auto page = std::stoul(query_one(path, "PRAGMA page_size"));
                    const auto root = std::stoul(
                        query_one(path, "SELECT rootpage FROM sqlite_master WHERE type = 'index'"));
                    std::string bytes = read_bytes(path);
                    auto at = bytes.find("TotalCoins", (root - 1) * page);
                    ASSERT_LT(at, root * page);
                    bytes[at + 9] = 'z';
                    write_bytes(path, bytes);
                }},
        BadFile{"another_schema",
                [](const fs::path& path) {
                    exec_sql(path,
                             "CREATE TABLE prefs (k TEXT, v); INSERT INTO prefs VALUES "
                             "('TotalCoins', 5)");
                }},
        BadFile{"a_directory", [](const fs::path& path) { fs::create_directory(path); }}),
    [](const auto& info) { return std::string(info.param.what); });

// A killed run leaves its write-ahead log beside the file, holding its last commits. When the
// file is then found bad, the two go aside together and untouched (no checkpoint folds the log
// into the bad file on the way), so whoever recovers it by hand has all there was.
TEST_F(StoreTest, ABadFileTakesItsLeftoverLogAside) {
    {
        auto store = open();
        for (int i = 0; i < 300; ++i) store->set_string("key " + std::to_string(i), "value");
    }
    ASSERT_NO_FATAL_FAILURE(
        set_then_get_killed(path(), [](Store& store) { store.set_int("TotalCoins", 44); }));
    const std::string log_bytes = read_bytes(path().string() + "-wal");
    ASSERT_FALSE(log_bytes.empty());
    fs::resize_file(path(), fs::file_size(path()) / 2);

    auto store = open();
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_TRUE(read_bytes(path().string() + ".corrupt-wal") == log_bytes);
    EXPECT_EQ(store->get_int("TotalCoins"), 0);
    EXPECT_EQ(store->get_string("key 1"), "");
    store->set_int("TotalCoins", 8);
    store.reset();
    EXPECT_EQ(open()->get_int("TotalCoins"), 8);
    EXPECT_EQ(lines_.size(), 1u) << lines_.back();
}

TEST_F(StoreTest, ASecondBadFileDoesNotReplaceTheFirstMovedAside) {
    write_bytes(path(), "first bad file");
    open();
    write_bytes(path(), "second bad file");
    open();
    EXPECT_EQ(read_bytes(path().string() + ".corrupt"), "first bad file");
    EXPECT_EQ(read_bytes(path().string() + ".corrupt-2"), "second bad file");
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_TRUE(contains(lines_[1], path().string() + ".corrupt-2")) << lines_[1];
}

// What cannot be written keeps changes in memory: what was saved is still read, new values
// work for the run, and nothing reaches the file.
struct Unwritable {
    const char* what;
    bool whole_directory;  // else only the file
    friend void PrintTo(const Unwritable& unwritable, std::ostream* out) {
        *out << unwritable.what;
    }
};

class StoreUnwritableTest : public StoreTest, public ::testing::WithParamInterface<Unwritable> {};

// File permissions do not stop root: run as root, the test makes its writes as nobody (the
// effective ids only, given back at the end of the scope), owner of the test's directory.
class AsOrdinaryUser {
public:
    explicit AsOrdinaryUser(const fs::path& dir) {
        if (geteuid() != 0) return;
        constexpr uid_t kNobody = 65534;
        bool owned = chown(dir.c_str(), kNobody, kNobody) == 0;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            owned = owned && chown(entry.path().c_str(), kNobody, kNobody) == 0;
        dropped_ = owned && setegid(kNobody) == 0 && seteuid(kNobody) == 0;
    }
    ~AsOrdinaryUser() {
        if (dropped_ && seteuid(0) == 0) setegid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool dropped_ = false;
};

TEST_P(StoreUnwritableTest, KeepsChangesInMemoryForTheRun) {
    open()->set_int("TotalCoins", 40);
    const std::string saved_bytes = read_bytes(path());
    AsOrdinaryUser user(dir_);
    const fs::path locked = GetParam().whole_directory ? dir_ : path();
    fs::permissions(locked, GetParam().whole_directory ? fs::perms(0555) : fs::perms(0444));
    const fs::path probe = GetParam().whole_directory ? dir_ / "probe" : path();
    if (std::ofstream(probe, std::ios::app)) {
        GTEST_SKIP() << "running as a user who may write anyway (root without setuid)";
    }

    auto store = open();
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_TRUE(contains(lines_[0], locked)) << lines_[0];
    EXPECT_EQ(store->get_int("TotalCoins"), 40);
    store->set_int("TotalCoins", 99);
    store->set_string("new", "value");
    EXPECT_EQ(store->get_int("TotalCoins"), 99);
    EXPECT_EQ(store->get_string("new"), "value");
    store.reset();

    EXPECT_TRUE(read_bytes(path()) == saved_bytes);
    EXPECT_EQ(open()->get_int("TotalCoins"), 40);
}

INSTANTIATE_TEST_SUITE_P(Store, StoreUnwritableTest,
                         ::testing::Values(Unwritable{"directory", true},
                                           Unwritable{"file", false}),
                         [](const auto& info) { return std::string(info.param.what); });

// A data dir that cannot even be made (here its parent is a file, which stops root too).
TEST_F(StoreTest, ADataDirThatCannotBeMadeKeepsChangesInMemory) {
    write_bytes(dir_ / "not-a-dir", "");
    const fs::path dir = dir_ / "not-a-dir" / "nestling";
    Store store(dir / "settings.db", log_);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_TRUE(contains(lines_[0], dir)) << lines_[0];
    store.set_int("TotalCoins", 4);
    EXPECT_EQ(store.get_int("TotalCoins"), 4);
}

// A full disk, as a file-size limit of 0 bytes in a child process: no file may grow. Whatever
// SQLite fails on (the open, or each write), the saved values are read, changes live for the
// run, and the store says so in one line for the whole run.
TEST_F(StoreTest, AFullDiskIsReadAndReportedOnce) {
    {
        auto store = open();
        store->set_int("TotalCoins", 120);
        store->set_int("Lock1", 1);
    }
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        int lines = 0;
        Log log;
        log.set_sink(
            [&](const std::string& line) { lines += line.find('\n') == std::string::npos; });
        Store store(path(), log);
        const bool read = store.get_int("TotalCoins") == 120 && store.get_int("Lock1") == 1;
        for (int coins = 124; coins <= 140; coins += 4) store.set_int("TotalCoins", coins);
        const bool kept = store.get_int("TotalCoins") == 140;
        _exit(!read ? 10 : !kept ? 11 : lines != 1 ? 20 + lines : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: not read, 11: not kept, 2N: N one-line reports";
    EXPECT_EQ(open()->get_int("TotalCoins"), 120);
}

// SQLite's integrity report spans lines ("*** in database main ***" and the problem); the
// store's message about it does not. Here the header claims three free pages that are not.
TEST_F(StoreTest, AStoreMessageIsOneLine) {
    open()->set_int("TotalCoins", 4);
    std::string bytes = read_bytes(path());
    ASSERT_GT(bytes.size(), 40u);
    bytes[39] = 3;  // the free page count, big-endian at offset 36
    write_bytes(path(), bytes);
    open();
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].find('\n'), std::string::npos) << lines_[0];
}

}  // namespace
}  // namespace nestling
