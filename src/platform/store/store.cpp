#include "platform/store/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace nestling {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// SQLite's texts may span lines (an integrity check lists one problem a line); a log line
// stays one line.
std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}
std::string quoted(const fs::path& path) { return quoted(path.string()); }

fs::path with_suffix(const fs::path& path, const std::string& suffix) {
    return fs::path(path.string() + suffix);
}

// Also true for a dangling link or a file we may not look into: the name is taken.
bool name_taken(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// SQLite keeps these beside the database while it is open (and the log after a kill).
constexpr const char* kCompanions[] = {"-wal", "-shm"};

}  // namespace

Store::Store(fs::path file, Log& log) : path_(std::move(file)), log_(log) { open(); }

Store::~Store() = default;

void Store::open() {
    fs::path dir = path_.parent_path();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);
    if (ec) return keep_in_memory(dir, ec.message());
    // As the process's effective user, the one its writes are made as.
    if (faccessat(AT_FDCWD, dir.empty() ? "." : dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return keep_in_memory(dir, std::error_code(errno, std::generic_category()).message());
    }

    StoreFile::Opening opening = StoreFile::open(path_);
    if (opening.problem.failure == StoreFile::Failure::bad_file) {
        std::string error;
        fs::path aside = move_aside(error);
        if (aside.empty()) {
            report("settings store: " + quoted(path_) + " is unusable (" + opening.problem.reason +
                   ") and could not be moved aside (" + error +
                   "); changes are kept in memory for this run only");
            return;
        }
        report("settings store: " + quoted(path_) + " is unusable (" + opening.problem.reason +
               "); moved it to " + quoted(aside) + " and started a fresh store");
        opening = StoreFile::open(path_);
    }
    switch (opening.problem.failure) {
        case StoreFile::Failure::none:
            file_ = std::move(opening.file);
            load(*file_);
            return;
        case StoreFile::Failure::unwritable:
            return keep_in_memory(path_, opening.problem.reason);
        case StoreFile::Failure::other:
            // A full disk or a busy file: what is saved may still be readable.
            return keep_in_memory(path_, opening.problem.reason);
        case StoreFile::Failure::bad_file:
            report("settings store: cannot use " + quoted(path_) + " (" + opening.problem.reason +
                   "); changes are kept in memory for this run only");
            return;
    }
}

void Store::keep_in_memory(const fs::path& unwritable, const std::string& reason) {
    std::string saved = "no saved values found";
    if (name_taken(path_)) {
        StoreFile::Opening opening = StoreFile::open_read_only(path_);
        if (opening.file) {
            load(*opening.file);
            saved = "read " + std::to_string(values_.size()) + " saved values";
        } else {
            saved = "its saved values are unreadable: " + opening.problem.reason;
        }
    }
    report("settings store: cannot write " + quoted(unwritable) + " (" + reason + "); " + saved +
           "; changes are kept in memory for this run only");
}

fs::path Store::move_aside(std::string& error) const {
    fs::path aside = with_suffix(path_, ".corrupt");
    for (int n = 2; name_taken(aside); ++n)
        aside = with_suffix(path_, ".corrupt-" + std::to_string(n));
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // A log left beside the file holds its last commits: the pair stays together.
    for (const char* companion : kCompanions) {
        fs::path from = with_suffix(path_, companion);
        if (name_taken(from)) fs::rename(from, with_suffix(aside, companion), ec);
    }
    return aside;
}

void Store::report(const std::string& line) const { log_.warn(one_line(line)); }

void Store::load(StoreFile& file) {
    for (auto& [key, value] : file.take_values()) values_.insert_or_assign(key, std::move(value));
}

template <typename T>
const T* Store::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Store::get_int(const std::string& key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Store::get_float(const std::string& key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Store::get_string(const std::string& key, const std::string& fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : fallback;
}

void Store::set_int(const std::string& key, int value) { set(key, value); }

void Store::set_float(const std::string& key, float value) {
    // The file keeps NaN as NULL and reads it back as the quiet NaN: the cache agrees with it.
    if (std::isnan(value)) value = std::numeric_limits<float>::quiet_NaN();
    set(key, value);
}

void Store::set_string(const std::string& key, const std::string& value) { set(key, value); }

void Store::set(const std::string& key, StoredValue value) {
    if (file_) {
        std::string error = file_->write(key, value);
        // Once a run: a full disk fails every later write the same way.
        if (!error.empty() && !write_failure_reported_) {
            write_failure_reported_ = true;
            report("settings store: could not save " + quoted(key) + " to " + quoted(path_) + " (" +
                   error + "); this and later changes may be kept for this run only");
        }
    }
    values_.insert_or_assign(key, std::move(value));
}

}  // namespace nestling
