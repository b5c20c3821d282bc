#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// A file the program keeps for itself (a save, a service's state), read with the care its
// place calls for: anything may have been put there in its stead.
struct DataFile {
    enum class State {
        Missing,   // nothing at the path
        Read,      // a regular file within the size limit: `text` holds it
        Unusable,  // something else (a FIFO, a device, a folder, too large, unreadable)
    };
    State state = State::Missing;
    std::string text;
    std::string reason;  // why it is unusable
};

// File access of the engine: where assets are found (an ordered list of search paths), where the
// program may write (the writable directory), reading whole files and replacing files atomically.
// No operation throws; failures come back as false, an empty path or an error text.
class Files {
  public:
    // The process-wide instance the engine and the game use.
    static Files& shared();

    Files() = default;

    // Asset search paths, tried in order. A relative folder is taken relative to the working
    // directory when it is added and kept absolute, so every resolved path is absolute and a
    // later change of the working directory changes nothing. With no search path a relative
    // name is tried relative to the working directory.
    void addSearchPath(std::string path);
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // An absolute path passes through unchanged. A relative name gives the first search path
    // under which it exists as a regular file, joined with the name (an absolute path); empty
    // when not found.
    std::string fullPathFor(std::string_view name) const;
    // True when the name resolves to an existing regular file.
    bool exists(std::string_view name) const;

    // Between these a scene is being loaded, and the load is taken as one moment: a name
    // looked up in the search paths (fullPathFor, exists) gives what its first lookup gave,
    // without asking the file system again; absolute paths are always looked at. Calls nest;
    // changing the search paths forgets what was found.
    void beginLoad();
    void endLoad();

    // Whole-file reads; the name is resolved with fullPathFor.
    FileBytes readBytes(std::string_view name) const;
    FileText readText(std::string_view name) const;
    // Whole-file reads of a path already resolved: it is opened as it is, never searched for.
    static FileBytes readBytesAt(const std::string& path);
    static FileText readTextAt(const std::string& path);

    // Reads a file of the program's own at `path` (a link is followed): only a regular file of
    // at most `maxBytes`. Opening never blocks (a FIFO with no writer) and reading stops past
    // the limit (an endless device), so whatever lies there the call returns at once.
    static DataFile readDataFile(const std::string& path, size_t maxBytes);
    // Renames a damaged file of the program's own to PATH.damaged (replacing an older one), so
    // it is kept and no longer read; the new name, or empty (logged) when it cannot be moved.
    static std::string setAside(const std::string& path);

    // The directory where the program keeps its own files: absolute, always ending with "/".
    // Unless set, the default directory (below) is set up on first use; when there is none or
    // it cannot be created the reason is logged and the result is empty, so nothing is ever
    // written to a place nobody chose.
    const std::string& writablePath();
    // Names the folder of the default writable directory (see writablePath).
    void setApplicationName(std::string name) { applicationName_ = std::move(name); }
    // The application's folder in the user's data directory: $XDG_DATA_HOME/NAME (an absolute
    // XDG_DATA_HOME only), else $HOME/.local/share/NAME; empty when neither is set.
    std::string defaultWritablePath() const;
    // Sets and creates the writable directory. False with a log line when it could not be
    // created; the writable directory is then unset (empty).
    bool setWritablePath(std::string dir);

    // The absolute, normalised form of a directory, ending with "/".
    static std::string absoluteDirectory(const std::string& dir);

    // Replaces `path` with `bytes` atomically: a temporary file in the same folder is written,
    // flushed and synced, then renamed over the old file. If anything fails the old file is left
    // whole, the temporary file is removed, the reason is logged and false is returned. The new
    // file keeps the permission bits of the regular file it replaces; a symbolic link at `path`
    // is replaced by the file itself (its target is left alone) and the new file gets the usual
    // permissions, as a new file does.
    static bool writeAtomic(const std::string& path, std::string_view bytes);
    // Told the path of every file writeAtomic replaced, once it is whole: a platform whose files
    // live in memory (the web page) copies them to lasting storage from there.
    using WriteObserver = std::function<void(const std::string& path)>;
    static void setWriteObserver(WriteObserver observer);
    // Removes the temporary files that writeAtomic(path, ...) leaves behind when the process
    // dies in the middle of a write; returns how many were removed.
    static int removeStaleTemporaries(const std::string& path);

    // One spelling per file for use as a key: repeated slashes, "." and "name/.." are folded
    // ("a//b", "a/./b" and "a/x/../b" all give "a/b"). Purely textual: links are not followed
    // and nothing needs to exist. An empty path stays empty.
    static std::string normalizedPath(std::string_view path);
    // The folder part of a path with its final "/" ("a/b.plist" gives "a/"); empty for a bare
    // name.
    static std::string directoryOf(const std::string& path);
    // The path with its last extension replaced by ".png" (added when it has none): the picture
    // beside a sheet named by its property list.
    static std::string withPngExtension(const std::string& path);

  private:
    std::string searchFor(std::string_view name) const;

    std::vector<std::string> searchPaths_;
    int loadDepth_ = 0;
    mutable std::unordered_map<std::string, std::string> foundInLoad_;  // name -> fullPathFor
    std::string writablePath_;
    bool writableChosen_ = false;  // set once a writable directory was asked for or set
    std::string applicationName_ = "app";
};

}  // namespace eng
