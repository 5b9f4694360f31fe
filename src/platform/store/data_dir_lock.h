#pragma once
// One copy of the game per data directory. Two copies on one store would each keep their own
// cache and write it through, so the later write of a key wins and the other copy's coins are
// lost. The lock is the kernel's (flock on the directory itself, so no file is made for it):
// it goes with the process, however that ends.
#include <filesystem>

namespace nestling {

class DataDirLock {
public:
    enum class Outcome {
        held,     // this process now holds the directory
        taken,    // another process holds it
        unusable  // the directory cannot be opened: nothing to guard (the store will say why)
    };

    explicit DataDirLock(const std::filesystem::path& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    Outcome outcome() const { return outcome_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::unusable;
};

}  // namespace nestling
