#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Value.h"

namespace eng {

struct FileBytes {
    bool ok = false;
    Bytes bytes;
    std::string error;  // set when !ok
    explicit operator bool() const { return ok; }
};

struct FileText {
    bool ok = false;
    std::string text;
    std::string error;  // set when !ok
    explicit operator bool() const { return ok; }
};

// File access of the engine: where assets are found (an ordered list of search paths), where the
// program may write (the writable directory), reading whole files and replacing files atomically.
// No operation throws; failures come back as false, an empty path or an error text.
class Files {
  public:
    // The process-wide instance the engine and the game use.
    static Files& shared();

    Files() = default;

    // Asset search paths, tried in order. With no search path a relative name is tried as it is
    // (relative to the working directory).
    void addSearchPath(std::string path);
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // An absolute path passes through unchanged. A relative name gives the first search path
    // under which it exists as a regular file, joined with the name; empty when not found.
    std::string fullPathFor(std::string_view name) const;
    // True when the name resolves to an existing regular file.
    bool exists(std::string_view name) const;

    // Whole-file reads; the name is resolved with fullPathFor.
    FileBytes readBytes(std::string_view name) const;
    FileText readText(std::string_view name) const;

    // The directory where the program keeps its own files: absolute, always ending with "/".
    // Created (with its parents) when missing. Defaults to the application's folder in the
    // user's data directory ($XDG_DATA_HOME or ~/.local/share).
    const std::string& writablePath();
    // Names the folder of the default writable directory (see writablePath).
    void setApplicationName(std::string name) { applicationName_ = std::move(name); }
    // Sets and creates the writable directory; false when it could not be created.
    bool setWritablePath(std::string dir);

    // The absolute, normalised form of a directory, ending with "/".
    static std::string absoluteDirectory(const std::string& dir);

    // Replaces `path` with `bytes` atomically: a temporary file in the same folder is written,
    // flushed and synced, then renamed over the old file. If anything fails the old file is left
    // whole, the temporary file is removed, the reason is logged and false is returned.
    static bool writeAtomic(const std::string& path, std::string_view bytes);

    // One spelling per file for use as a key: repeated slashes, "." and "name/.." are folded
    // ("a//b", "a/./b" and "a/x/../b" all give "a/b"). Purely textual: links are not followed
    // and nothing needs to exist. An empty path stays empty.
    static std::string normalizedPath(std::string_view path);

  private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::string applicationName_ = "app";
};

}  // namespace eng
