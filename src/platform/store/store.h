#pragma once
// The saved settings: a persistent key-value store of int, float and string values keyed by
// strings (a boolean is an int 1 or 0). Values are cached in memory and written through: every
// set is committed to the SQLite file before it returns, so a later kill of the process loses
// nothing. Reads come from the cache.
//
// A key holds one value of one kind. Setting it with another kind replaces the value and its
// kind; reading it as another kind than it holds gives the fallback, as a missing key does.
// A NaN float is saved as a quiet NaN (its payload is not kept).
//
// The store never fails the game. A file that cannot be opened or is not a sound settings store
// is renamed beside itself with a ".corrupt" suffix and a fresh store takes its place; a
// directory (or file) that cannot be written, or a file that cannot be opened for writing (a
// full disk, a busy file), keeps changes in memory for the run, after reading whatever is saved
// there. Each of these is one warning line naming the paths; a write that fails later is
// reported once a run.
//
// Main loop only: not thread-safe.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/store/store_file.h"

namespace nestling {

class Log;

class Store {
public:
    Store(std::filesystem::path file, Log& log);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int get_int(const std::string& key, int fallback = 0) const;
    float get_float(const std::string& key, float fallback = 0.0f) const;
    std::string get_string(const std::string& key, const std::string& fallback = {}) const;

    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);

private:
    void open();
    // For a file or directory that cannot be written: read what is saved, keep changes in memory.
    void keep_in_memory(const std::filesystem::path& unwritable, const std::string& reason);
    // Renames the file (and its write-ahead log) beside itself; the new path, or "" on failure.
    std::filesystem::path move_aside(std::string& error) const;
    void load(StoreFile& file);
    void report(const std::string& line) const;
    // The value of `key` if it holds a T.
    template <typename T>
    const T* find(const std::string& key) const;
    void set(const std::string& key, StoredValue value);

    std::filesystem::path path_;
    Log& log_;
    std::unique_ptr<StoreFile> file_;  // null while changes live in memory only
    std::unordered_map<std::string, StoredValue> values_;
    bool write_failure_reported_ = false;
};

}  // namespace nestling
