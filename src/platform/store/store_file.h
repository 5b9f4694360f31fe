#pragma once
// One SQLite file of saved settings: a single table of typed values, checked when it is opened
// (readable, passes the integrity check, has exactly our schema). Store keeps the values in
// memory and decides what to do when a file cannot be used; this class only talks to SQLite.
//
// Every write is its own transaction, committed before write() returns. Keys and values are
// always bound as parameters.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace nestling {

// A saved value: its kind is part of it (a key holds one kind at a time).
using StoredValue = std::variant<int, float, std::string>;

class StoreFile {
public:
    // Why a file could not be opened, which decides what the caller does with it.
    enum class Failure {
        none,
        bad_file,    // not a database, corrupt, or not our schema: move it aside
        unwritable,  // the file or its directory cannot be written
        other,       // busy, out of memory or disk, an I/O error: the file may be fine
    };
    struct Problem {
        Failure failure = Failure::none;
        std::string reason;  // for the log line when it failed
        bool ok() const { return failure == Failure::none; }
    };
    struct Opening;

    // Opens the file for reading and writing, creating it and its table when absent.
    static Opening open(const std::filesystem::path& path);
    // Opens an existing file only to read it, for a directory that cannot be written (WAL
    // needs to create files beside the database, so it is opened as immutable: commits still
    // waiting in a write-ahead log left by a killed run are not seen).
    static Opening open_read_only(const std::filesystem::path& path);

    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Every saved key with its value, as read and checked at open.
    std::vector<std::pair<std::string, StoredValue>> take_values() { return std::move(values_); }

    // Commits one value (replacing any earlier value of the key, whatever its kind). Returns
    // "" on success, otherwise SQLite's message.
    std::string write(const std::string& key, const StoredValue& value);

private:
    StoreFile() = default;
    static Opening finish(std::unique_ptr<StoreFile> file, Problem problem);
    Problem use_wal();
    Problem check_integrity();
    Problem check_schema();
    Problem create_table();
    Problem read_values();
    Problem prepare_upsert();
    Problem sqlite_problem(const std::string& doing) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool has_table_ = false;  // false for an empty database until the table is made
    std::vector<std::pair<std::string, StoredValue>> values_;
};

struct StoreFile::Opening {
    std::unique_ptr<StoreFile> file;  // null when the open failed
    Problem problem;
};

}  // namespace nestling
