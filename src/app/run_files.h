#pragma once
// What a run claims on disk before anything else starts: the data directory, for this copy of
// the game alone; the run's log file in it; and the shots directory. A claim that fails is one
// line for the command line, and the run does not start.
#include <cstdio>
#include <memory>
#include <string>

#include "app/options.h"
#include "platform/store/data_dir_lock.h"

namespace nestling {

class Log;

struct RunFiles {
    // The log files kept in the data directory: this run's and the ones before it.
    static constexpr int kRunLogs = 3;
    static constexpr const char* kLogName = "nestling.log";

    std::unique_ptr<DataDirLock> lock;
    std::FILE* log_file = nullptr;  // until handed to the log

    ~RunFiles();
    // Hands the log file to `log` (which closes it) and sets its verbosity.
    void attach(Log& log, bool verbose);
};

// Fills `files`; "" when the run may start, else why not.
std::string claim_run_files(const Options& o, RunFiles& files);

}  // namespace nestling
