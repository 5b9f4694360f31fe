/*
 * Locks the data directory, checks the shots directory, and only then rotates the logs and opens a
 * new one. In this order, a run refused by either check leaves the earlier logs untouched.
 */
#include "app/run_files.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"

namespace nestling {
namespace {

namespace fs = std::filesystem;

fs::path numbered(const fs::path& log, int n) {
    return n == 0 ? log : fs::path(log.string() + "." + std::to_string(n));
}

// nestling.log becomes nestling.log.1, and so on; the oldest goes. Null when the directory
// cannot take a file (the store reports that directory already).
std::FILE* open_run_log(const fs::path& dir) {
    const fs::path log = dir / RunFiles::kLogName;
    std::error_code ec;
    fs::remove(numbered(log, RunFiles::kRunLogs - 1), ec);
    // Works from the oldest down, so no rename overwrites a log still waiting to move: with three
    // logs, .1 becomes .2, then nestling.log becomes .1. A missing file only sets ec, which is
    // ignored.
    for (int n = RunFiles::kRunLogs - 2; n >= 0; --n)
        fs::rename(numbered(log, n), numbered(log, n + 1), ec);
    return std::fopen(log.c_str(), "we");
}

std::string check_shots_dir(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!ec && !fs::is_directory(dir, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (!ec && ::access(dir.c_str(), W_OK | X_OK) != 0)
        ec = std::error_code(errno, std::generic_category());
    return ec ? "cannot write screenshots to " + dir.string() + " (" + ec.message() + ")" : "";
}

}  // namespace

RunFiles::~RunFiles() {
    if (log_file) std::fclose(log_file);
}

void RunFiles::attach(Log& log, bool verbose) {
    log.set_verbose(verbose);
    log.set_file(log_file);
    // Cleared so that the destructor does not close a file the log now owns.
    log_file = nullptr;
}

std::string claim_run_files(const Options& o, RunFiles& files) {
    const fs::path data = o.data_dir;
    std::error_code ec;
    fs::create_directories(data, ec);  // a failure is the store's to report: it keeps going
    files.lock = std::make_unique<DataDirLock>(data);
    if (files.lock->outcome() == DataDirLock::Outcome::taken)
        return "another copy of the game is using " + data.string() + "; close it first";
    if (!o.shots_dir.empty()) {
        std::string error = check_shots_dir(o.shots_dir);
        if (!error.empty()) return error;
    }
    // Only the holder of the lock may rotate the logs; with any other outcome that gets this far,
    // the run starts without a log file.
    if (files.lock->outcome() == DataDirLock::Outcome::held) files.log_file = open_run_log(data);
    return "";
}

}  // namespace nestling
