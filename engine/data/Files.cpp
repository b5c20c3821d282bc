/*
 * Finds assets by name, reads whole files, and replaces files so that a reader sees either the old
 * contents or the new. A name goes through fullPathFor to a path and on to readFileAt, which
 * readBytesAt and readTextAt enter directly. Writing ignores the search paths: writeAtomic fills a
 * temporary file beside the target and renames it into place, and removeStaleTemporaries finds
 * leftovers by the same pattern from tempNameFor. The write observer is shared by the whole
 * process, while search paths, load cache and writable directory belong to a Files object. The
 * application name must be set before the first writablePath call, which settles the default.
 */
#include "engine/data/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace eng {
namespace {

Files::WriteObserver& writeObserver() {
    static Files::WriteObserver observer;
    return observer;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(const std::string& dir, std::string_view name) {
    if (dir.empty())
        return std::string(name);
    std::string out = dir;
    if (out.back() != '/')
        out += '/';
    out += name;
    return out;
}

// Creates the folder with its parents; false (logged) unless it ends up a folder this process
// may write in.
bool createDirectories(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        log("Files: cannot create directory %s: %s", dir.c_str(), ec.message().c_str());
        return false;
    }
    // An existing folder passes create_directories whatever its permissions. Adding an entry to it
    // takes both write and search permission, so both are tested here.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        log("Files: cannot write in directory %s: %s", dir.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

// The temporary file of writeAtomic for `path`: ".NAME.XXXXXX" in the same folder.
struct TempName {
    std::string dir;
    std::string prefix;  // ".NAME."
};

TempName tempNameFor(const std::string& path) {
    size_t slash = path.rfind('/');
    // For "/x" the slash is at 0 and the folder stays "/" instead of becoming empty. "a/b" gives
    // folder "a" and prefix ".b."; a bare "b" gives folder ".".
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return {dir, "." + base + "."};
}

// mkstemp's six characters: letters and digits.
bool isTempSuffix(std::string_view suffix) {
    return suffix.size() == 6 && std::all_of(suffix.begin(), suffix.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

std::string errnoText(int err) {
    return std::strerror(err);
}

// Reads the whole open file straight into `out`; false with errno set on failure. `expected`
// (the size fstat gave) sizes the buffer, so an ordinary file takes one read and no copy; a
// file that grows meanwhile, or one whose size is not known (a pipe), is read on until its end.
template <class Buffer>
bool readAll(int fd, Buffer& out, size_t expected) {
    size_t used = 0;
    // With 100 bytes expected the buffer has 101: one read takes 100, the next has room for one
    // byte and returns 0, so the end is seen without growing. With 0 expected the buffer goes from
    // 1 byte to 65536, then doubles.
    out.resize(expected + 1);
    for (;;) {
        // A read into no space returns 0, which would pass for the end of the file, so a full
        // buffer must grow first.
        if (used == out.size())
            out.resize(std::max<size_t>(out.size() * 2, 65536));
        ssize_t n = ::read(fd, out.data() + used, out.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            out.resize(used);
            return true;
        }
        used += static_cast<size_t>(n);
    }
}

template <class Result, class Buffer>
Result readFileAt(const std::string& path, Buffer Result::*field) {
    Result result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = "cannot open " + path + ": " + errnoText(errno);
        return result;
    }
    struct stat st;
    bool known = ::fstat(fd, &st) == 0;
    // A directory opens read-only without error and would fail at the first read, so it is caught
    // here with a plainer message.
    if (known && S_ISDIR(st.st_mode)) {
        ::close(fd);
        result.error = path + " is a directory";
        return result;
    }
    size_t expected = known && S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) : 0;
    // Growing the buffer can throw when memory runs out. Catching it here lets the descriptor be
    // closed and turns the failure into an error text.
    try {
        if (!readAll(fd, result.*field, expected)) {
            result.error = "cannot read " + path + ": " + errnoText(errno);
        } else {
            result.ok = true;
        }
    } catch (const std::exception& e) {
        result.error = "cannot read " + path + ": " + e.what();
    }
    ::close(fd);
    // A failed readAll leaves the buffer oversized and perhaps partly filled, so it is emptied
    // rather than handed out.
    if (!result.ok)
        (result.*field).clear();
    return result;
}

template <class Result, class Buffer>
Result readFile(const Files& files, std::string_view name, Buffer Result::*field) {
    std::string path = files.fullPathFor(name);
    if (path.empty()) {
        Result result;
        result.error = format("file not found: %.*s", static_cast<int>(name.size()), name.data());
        return result;
    }
    return readFileAt(path, field);
}

// write may take fewer bytes than offered, so the view advances by what was accepted and the rest
// is offered again.
bool writeAllTo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A rename survives a power loss once the folder holding the entry is synced too. Failure here is
// not reported, as the file is already in place.
void syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// An empty `dir` means the working directory. From "/w", "a/../b" gives "/w/b/". If the absolute
// form cannot be found, the given text is kept, so the result may then be relative.
std::string Files::absoluteDirectory(const std::string& dir) {
    std::filesystem::path given(dir.empty() ? std::string(1, '.') : dir);
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(given, ec);
    std::string out = (ec ? given : abs.lexically_normal()).string();
    if (out.empty() || out.back() != '/')
        out.push_back('/');
    return out;
}

Files& Files::shared() {
    static Files instance;
    return instance;
}

void Files::addSearchPath(std::string path) {
    searchPaths_.push_back(absoluteDirectory(path));
    // A name cached as missing may exist under the new folder, so the cache cannot outlive a
    // change of the list.
    foundInLoad_.clear();
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    foundInLoad_.clear();
    for (std::string& path : paths)
        addSearchPath(std::move(path));
}

void Files::beginLoad() {
    ++loadDepth_;
}

void Files::endLoad() {
    // With depth 2 the first endLoad leaves 1 and keeps the cache; the outermost one clears it. An
    // extra call at depth 0 is ignored, so the depth never goes negative.
    if (loadDepth_ > 0 && --loadDepth_ == 0) {
        foundInLoad_.clear();
    }
}

std::string Files::fullPathFor(std::string_view name) const {
    if (name.empty())
        return {};
    // Existence is not checked: a missing absolute path comes back as given and fails on opening,
    // with "cannot open" rather than "file not found".
    if (name.front() == '/')
        return std::string(name);
    if (loadDepth_ == 0)
        return searchFor(name);
    auto found = foundInLoad_.find(std::string(name));
    // Misses are stored too, as empty strings, so a file created after its name was looked up
    // stays unfound until the cache is cleared.
    if (found == foundInLoad_.end())
        found = foundInLoad_.emplace(std::string(name), searchFor(name)).first;
    return found->second;
}

std::string Files::searchFor(std::string_view name) const {
    if (searchPaths_.empty()) {
        std::string candidate = joinPath(absoluteDirectory("."), name);
        return isRegularFile(candidate) ? candidate : std::string();
    }
    for (const std::string& dir : searchPaths_) {
        std::string candidate = joinPath(dir, name);
        if (isRegularFile(candidate))
            return candidate;
    }
    return {};
}

bool Files::exists(std::string_view name) const {
    if (name.empty())
        return false;
    // A name looked up in the search paths is only ever found as a regular file.
    if (name.front() != '/')
        return !fullPathFor(name).empty();
    return isRegularFile(std::string(name));
}

FileBytes Files::readBytes(std::string_view name) const {
    return readFile(*this, name, &FileBytes::bytes);
}

FileText Files::readText(std::string_view name) const {
    return readFile(*this, name, &FileText::text);
}

FileBytes Files::readBytesAt(const std::string& path) {
    return readFileAt(path, &FileBytes::bytes);
}

FileText Files::readTextAt(const std::string& path) {
    return readFileAt(path, &FileText::text);
}

std::string Files::defaultWritablePath() const {
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return joinPath(xdg, applicationName_);
    // An empty HOME counts as unset; joinPath would otherwise give a path relative to the working
    // directory.
    if (const char* home = std::getenv("HOME"); home && *home)
        return joinPath(home, ".local/share/" + applicationName_);
    return {};
}

const std::string& Files::writablePath() {
    // Both branches set the flag, even when creation fails, so the default is tried and its
    // failure logged once. Later calls return the empty path until setWritablePath succeeds.
    if (!writableChosen_) {
        std::string dir = defaultWritablePath();
        if (dir.empty()) {
            writableChosen_ = true;
            log("Files: no data folder: neither XDG_DATA_HOME nor HOME is set");
        } else {
            setWritablePath(dir);
        }
    }
    return writablePath_;
}

bool Files::setWritablePath(std::string dir) {
    writableChosen_ = true;
    std::string abs = Files::absoluteDirectory(dir);
    if (!createDirectories(abs)) {
        writablePath_.clear();
        return false;
    }
    writablePath_ = std::move(abs);
    return true;
}

bool Files::writeAtomic(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') {
        log("Files: cannot write %s: not a file path", path.c_str());
        return false;
    }
    TempName name = tempNameFor(path);
    // rename cannot cross file systems, so the temporary file sits in the target's folder. For
    // "saves/slot" this is "saves/.slot.XXXXXX"; mkstemp overwrites the X's in place, so `temp`
    // then holds the real name.
    std::string temp = joinPath(name.dir, name.prefix + "XXXXXX");

    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        log("Files: cannot write %s: %s", path.c_str(), errnoText(errno).c_str());
        return false;
    }
    // Keep the permissions of the regular file being replaced, without set-id or sticky bits;
    // a new file, or one replacing a link or anything else, gets the usual ones.
    struct stat st;
    bool replacesFile = ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    ::fchmod(fd, replacesFile ? (st.st_mode & 0777) : 0644);

    // The contents are synced before the rename; the other way round, a crash could leave the
    // final name on data that never reached the disk.
    bool ok = writeAllTo(fd, bytes) && ::fsync(fd) == 0;
    int err = errno;
    // close stands first in the condition so that it runs even after a failed write. Its own error
    // counts as a failed write but does not replace an earlier one, which is why errno was saved
    // above.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        log("Files: cannot write %s: %s", path.c_str(), errnoText(err).c_str());
        return false;
    }
    syncDirectory(name.dir);
    // Runs before writeAtomic returns, on the calling thread, so a slow observer delays the
    // writer.
    if (writeObserver())
        writeObserver()(path);
    return true;
}

void Files::setWriteObserver(WriteObserver observer) {
    writeObserver() = std::move(observer);
}

// Must not run while writeAtomic is busy with the same path, because the temporary file in use
// matches the pattern as well.
int Files::removeStaleTemporaries(const std::string& path) {
    if (path.empty() || path.back() == '/')
        return 0;
    TempName name = tempNameFor(path);
    std::error_code ec;
    int removed = 0;
    for (std::filesystem::directory_iterator it(name.dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string file = it->path().filename().string();
        // For "save", ".save.Ab12Cd" matches, but ".save.plist.Ab12Cd", a temporary of
        // "save.plist", leaves twelve characters after the prefix and is kept.
        if (!file.starts_with(name.prefix) || !isTempSuffix(file.substr(name.prefix.size())))
            continue;
        struct stat st;
        std::string full = it->path().string();
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::unlink(full.c_str()) == 0) {
            log("Files: removed %s, left by an interrupted write", full.c_str());
            ++removed;
        }
    }
    return removed;
}

DataFile Files::readDataFile(const std::string& path, size_t maxBytes) {
    DataFile out;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        struct stat st;
        // open also gives ENOENT for a link whose target is gone. lstat sees the link itself, so
        // such a path is Unusable, not Missing.
        if (errno == ENOENT && ::lstat(path.c_str(), &st) != 0)
            return out;
        out.state = DataFile::State::Unusable;
        out.reason = "cannot open: " + errnoText(errno);
        return out;
    }
    // Unusable is the starting point and Read is set at the end of the file alone, so no early
    // exit can pass off a partial file as complete.
    out.state = DataFile::State::Unusable;
    struct stat st;
    // Testing the open descriptor instead of the path ensures that the file checked is the file
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        out.reason = "not a regular file";
    } else if (uint64_t(st.st_size) > maxBytes) {
        out.reason = format("larger than %zu bytes", maxBytes);
    } else {
        // Collected apart from `out`, whose text stays empty if reading stops midway. A file of
        // exactly maxBytes is accepted.
        std::string text;
        char chunk[65536];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                out.reason = "cannot read: " + errnoText(errno);
                break;
            }
            if (n == 0) {
                out.state = DataFile::State::Read;
                out.text = std::move(text);
                break;
            }
            // A file that grows while it is read is held to the same limit.
            if (text.size() + size_t(n) > maxBytes) {
                out.reason = format("larger than %zu bytes", maxBytes);
                break;
            }
            text.append(chunk, size_t(n));
        }
    }
    ::close(fd);
    return out;
}

std::string Files::setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        log("Files: cannot set %s aside: %s", path.c_str(), errnoText(errno).c_str());
        return {};
    }
    // directoryOf is empty for a bare name; the folder to sync is then the working directory.
    syncDirectory(directoryOf(path).empty() ? std::string(".") : directoryOf(path));
    return aside;
}

std::string Files::directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Files::withPngExtension(const std::string& path) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "a.d/sheet" has its dot at 1 and slash at
    // 3, so it becomes "a.d/sheet.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + ".png";
    return path.substr(0, dot) + ".png";
}

namespace {

// Whether lexical normalisation would leave the path as it is: no "." or ".." component and no
// doubled slash. Paths the program builds itself nearly always are, and are looked up often.
bool alreadyNormal(std::string_view path) {
    size_t start = 0;
    for (;;) {
        size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        bool first = start == 0, last = end == std::string_view::npos;
        // An empty part is a doubled slash unless it comes first (a leading "/") or last (a
        // trailing one): "/a/" passes, "a//b" does not.
        if (part == "." || part == ".." || (part.empty() && !first && !last))
            return false;
        if (last)
            return true;
        start = end + 1;
    }
}

}  // namespace

std::string Files::normalizedPath(std::string_view path) {
    if (path.empty())
        return {};
    if (alreadyNormal(path))
        return std::string(path);
    return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace eng
