#pragma once

#include <string>

// Keeps a second program off a data folder in use: an advisory lock (flock) on the folder's own
// descriptor, so it needs no file in the folder and works where nothing can be written. The
// system releases it when the process ends in any way, so a killed program never leaves the
// folder locked.
class DataFolderLock {
  public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on `folder` without waiting; false with the reason in `error` when another
    // program holds it or the folder cannot be opened.
    bool take(const std::string& folder, std::string& error);
    bool isHeld() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};
