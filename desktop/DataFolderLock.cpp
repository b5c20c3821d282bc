/*
 * Holds an exclusive flock through an open directory descriptor; take stores that descriptor in
 * fd_ only once it is locked, and the destructor closes it.
 */
#include "desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool DataFolderLock::take(const std::string& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the data folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    int status;
    do {
        status = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (status != 0 && errno == EINTR);
    if (status != 0) {
        error = errno == EWOULDBLOCK
                    ? "the data folder " + folder + " is in use by another quorvel program"
                    : "cannot lock the data folder " + folder + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    // An earlier lock is given up only after the new one is held, so a failed call leaves it in
    // place.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
    return true;
}
