/*
 * Takes an exclusive flock on a directory at construction, without waiting, and holds it through
 * the open descriptor until destruction.
 */
#include "platform/store/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace nestling {

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
    fd_ = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::held;
        return;
    }
    // errno is read before close(), which may overwrite it.
    outcome_ = errno == EWOULDBLOCK ? Outcome::taken : Outcome::unusable;
    ::close(fd_);
    fd_ = -1;
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace nestling
