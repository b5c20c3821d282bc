/*
 * Checks how eng::Files turns names into paths, reads files whole and replaces them atomically,
 * using real files in a temporary folder. Names go through the search paths to a full path, which
 * is then read; writes take a full path and either replace the target completely or leave it
 * alone. Failures show in the returned result, and in several cases in the captured log too. Some
 * tests change state of the whole process, such as the environment, the working directory, a
 * resource limit, the write observer or the shared Files, and put it back before they end.
 */
#include "engine/data/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/data/Plist.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TempDir.h"

namespace {

using eng::test::LogCapture;
using eng::test::TempDir;

TEST(Files, SearchPathsAreTriedInOrder) {
    TempDir dir;
    dir.write("first/shared.txt", "from first");
    dir.write("second/shared.txt", "from second");
    dir.write("second/only.txt", "only second");
    std::filesystem::create_directories(dir.file("first/folder.txt"));

    eng::Files files;
    // A search folder that does not exist is passed over, and one given with a trailing slash does
    // not yield a doubled slash in the result.
    files.setSearchPaths({dir.file("missing"), dir.file("first"), dir.file("second") + "/"});
    EXPECT_EQ(files.fullPathFor("shared.txt"), dir.file("first/shared.txt"));
    EXPECT_EQ(files.fullPathFor("only.txt"), dir.file("second/only.txt"));
    // A directory of that name is no file; the search goes on.
    EXPECT_EQ(files.fullPathFor("folder.txt"), "");
    EXPECT_EQ(files.fullPathFor("nowhere.txt"), "");
    // An empty name must not match a search folder itself.
    EXPECT_EQ(files.fullPathFor(""), "");
    EXPECT_TRUE(files.exists("only.txt"));
    EXPECT_FALSE(files.exists("nowhere.txt"));

    // Added paths join the list, so a name may carry folders of its own below a search path.
    files.addSearchPath(dir.path());
    EXPECT_EQ(files.fullPathFor("first/shared.txt"), dir.file("first/shared.txt"));
    // Absolute paths pass through, existing or not.
    EXPECT_EQ(files.fullPathFor("/no/such/file"), "/no/such/file");
    EXPECT_FALSE(files.exists("/no/such/file"));
    EXPECT_TRUE(files.exists(dir.file("second/only.txt")));
}

TEST(Files, DuringALoadANameIsLookedUpOnce) {
    TempDir dir;
    dir.write("second/a.txt", "a");
    eng::Files files;
    files.setSearchPaths({dir.file("first"), dir.file("second")});
    files.beginLoad();
    EXPECT_EQ(files.fullPathFor("a.txt"), dir.file("second/a.txt"));
    // A miss is remembered like a hit: asking for late.txt now is what keeps its later creation
    // unseen.
    EXPECT_FALSE(files.exists("late.txt"));
    EXPECT_FALSE(files.exists(dir.file("own.txt")));
    // What changes on disk meanwhile is not seen until the load ends, nested loads included;
    // an absolute path is looked at each time.
    dir.write("first/a.txt", "a in first");
    dir.write("second/late.txt", "late");
    dir.write("own.txt", "written during the load");
    EXPECT_TRUE(files.exists(dir.file("own.txt")));
    // The inner endLoad must not drop what the outer load remembers; only the end that closes the
    // outermost load does.
    files.beginLoad();
    files.endLoad();
    EXPECT_EQ(files.fullPathFor("a.txt"), dir.file("second/a.txt"));
    EXPECT_FALSE(files.exists("late.txt"));
    files.endLoad();
    // The copy in first was written during the load and wins now, because first is searched before
    // second.
    EXPECT_EQ(files.fullPathFor("a.txt"), dir.file("first/a.txt"));
    EXPECT_TRUE(files.exists("late.txt"));

    // New search paths are searched at once, in a load or not.
    files.beginLoad();
    EXPECT_EQ(files.fullPathFor("a.txt"), dir.file("first/a.txt"));
    // Changing the paths has to discard the remembered answers, or a.txt would still be reported
    // in first.
    files.setSearchPaths({dir.file("second")});
    EXPECT_EQ(files.fullPathFor("a.txt"), dir.file("second/a.txt"));
    files.addSearchPath(dir.path());
    EXPECT_EQ(files.fullPathFor("first/a.txt"), dir.file("first/a.txt"));
    files.endLoad();
    // An end without a beginning changes nothing.
    files.endLoad();
    // Deleting the file shows that the surplus endLoad did not leave remembering switched on: a
    // kept answer would still name second/a.txt.
    std::filesystem::remove(dir.file("second/a.txt"));
    EXPECT_EQ(files.fullPathFor("a.txt"), "");
}

TEST(Files, NormalizedPathGivesOneSpellingPerFile) {
    // A leading ".." stays because nothing precedes it to cancel, a trailing slash survives, and a
    // path that cancels out entirely becomes ".". In "/r//x/./../s.plist" the ".." removes x,
    // which leaves "/r/s.plist". Names that merely begin with dots, like "..d", are ordinary
    // names.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a//b", "a/b"},
        {"a/./b", "a/b"},
        {"a/x/../b", "a/b"},
        {"./s.plist", "s.plist"},
        {"/r//x/./../s.plist", "/r/s.plist"},
        {"../up", "../up"},
        {"a/b/", "a/b/"},
        {"/", "/"},
        {"//a", "/a"},
        {"a/.", "a/"},
        {"a/..", "."},
        {"/a/b.c/..d/.e", "/a/b.c/..d/.e"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(eng::Files::normalizedPath(in), out) << in;
        // The same as the library's own normalisation, shortcut or not.
        EXPECT_EQ(eng::Files::normalizedPath(in),
                  std::filesystem::path(in).lexically_normal().string())
            << in;
    }
}

TEST(Files, ReadsWholeFilesOrExplainsWhy) {
    TempDir dir;
    // The length is passed because the literal contains a zero byte; without it the string would
    // end after "a".
    std::string binary("a\0b\xff", 4);
    dir.write("bin.dat", binary);
    eng::Files files;
    files.addSearchPath(dir.path());

    eng::FileBytes bytes = files.readBytes("bin.dat");
    ASSERT_TRUE(bytes) << bytes.error;
    EXPECT_EQ(std::string(bytes.bytes.begin(), bytes.bytes.end()), binary);
    eng::FileText text = files.readText("bin.dat");
    ASSERT_TRUE(text);
    EXPECT_EQ(text.text, binary);

    // Empty files, and files larger than any buffer, come back whole.
    std::string large(300000, 'x');
    // Marks spread through the file let a lost or repeated block show up. Each mark is 11 letters
    // after the last, modulo 26: "a" at 0, "l" at 4093, "w" at 8186.
    for (size_t i = 0; i < large.size(); i += 4093)
        large[i] = static_cast<char>('a' + i % 26);
    dir.write("large.txt", large);
    dir.write("empty.txt", "");
    EXPECT_EQ(files.readText("large.txt").text, large);
    EXPECT_EQ(files.readBytes("large.txt").bytes.size(), large.size());
    // An empty file is a success with empty text, so callers must test the result and not the text
    // to notice a failure.
    eng::FileText empty = files.readText("empty.txt");
    EXPECT_TRUE(empty);
    EXPECT_EQ(empty.text, "");

    eng::FileText missing = files.readText("missing.txt");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("missing.txt"), std::string::npos);
    // A directory exists but has no bytes to read, so it must fail with a reason and not pass for
    // an empty file.
    eng::FileBytes folder = files.readBytes(dir.path());
    EXPECT_FALSE(folder);
    EXPECT_FALSE(folder.error.empty());
}

TEST(Files, WritablePathIsCreatedAndEndsWithASlash) {
    TempDir dir;
    eng::Files files;
    EXPECT_TRUE(files.setWritablePath(dir.file("a/b")));
    EXPECT_EQ(files.writablePath(), dir.file("a/b") + "/");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b")));
    // A slash already present is not doubled, and a folder that already exists counts as success.
    EXPECT_TRUE(files.setWritablePath(dir.path() + "/"));
    EXPECT_EQ(files.writablePath(), dir.path() + "/");
    // A path under a regular file cannot be created.
    dir.write("plain", "x");
    EXPECT_FALSE(files.setWritablePath(dir.file("plain/sub")));
}

// Sets or clears environment variables while alive.
class ScopedEnvironment {
  public:
    // A null value clears the variable. The old value is copied first, because the pointer from
    // getenv may become invalid once the environment changes.
    void set(const char* name, const char* value) {
        if (const char* old = std::getenv(name))
            saved_.emplace_back(name, std::string(old));
        else
            saved_.emplace_back(name, std::nullopt);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        // Undone newest first: if a name was set twice, its second entry holds the value of the
        // first set, so the oldest entry must be applied last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

  private:
    // An empty optional means the variable was unset, which differs from being set to an empty
    // string.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Files, DefaultWritablePathNeverFallsBackToTheWorkingDirectory) {
    TempDir dir;
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // An absolute XDG_DATA_HOME wins, then .local/share under HOME. Empty values count as unset,
    // and with neither there is no default at all.
    const Case cases[] = {
        {"/data/x", "/users/u", "/data/x/game"},
        {"relative/xdg", "/users/u", "/users/u/.local/share/game"},  // a relative one is ignored
        {"", "/users/u", "/users/u/.local/share/game"},
        {nullptr, nullptr, ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        // Lives for one pass of the loop, so each case starts from the real environment.
        ScopedEnvironment env;
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        eng::Files files;
        files.setApplicationName("game");
        EXPECT_EQ(files.defaultWritablePath(), c.expected);
        if (c.expected.empty()) {
            // Without a default the path must stay empty and be logged; a relative path instead
            // would write into whatever folder the program was started from.
            LogCapture log;
            EXPECT_EQ(files.writablePath(), "");
            EXPECT_TRUE(log.contains("no data folder"));
        }
    }
    // A default that cannot be created leaves no writable path either.
    dir.write("plain", "x");
    ScopedEnvironment env;
    // The variable names a regular file, so no folder can be created below it.
    env.set("XDG_DATA_HOME", dir.file("plain").c_str());
    eng::Files files;
    LogCapture log;
    EXPECT_EQ(files.writablePath(), "");
    EXPECT_TRUE(log.contains("cannot create directory"));
    // A refused path must not be kept: writablePath is still empty afterwards.
    EXPECT_FALSE(files.setWritablePath(dir.file("plain/sub")));
    EXPECT_EQ(files.writablePath(), "");
}

TEST(Files, WriteAtomicReplacesTheFileWhole) {
    TempDir dir;
    dir.write("save.plist", "old");
    // Mode 0640 differs from the 0644 a new file gets under the usual umask of 022, so a mode that
    // was not carried over would show.
    std::filesystem::permissions(dir.file("save.plist"), std::filesystem::perms(0640));
    ASSERT_TRUE(eng::Files::writeAtomic(dir.file("save.plist"), "new content"));
    EXPECT_EQ(dir.read("save.plist"), "new content");
    EXPECT_EQ(std::filesystem::status(dir.file("save.plist")).permissions(),
              std::filesystem::perms(0640));
    ASSERT_TRUE(eng::Files::writeAtomic(dir.file("fresh.plist"), ""));
    EXPECT_EQ(dir.read("fresh.plist"), "");
    EXPECT_EQ(dir.entryCount(), 2u);  // no temporary file left behind
}

TEST(Files, WriteObserverHearsOfEveryReplacedFileOnly) {
    TempDir dir;
    std::vector<std::string> told;
    // The observer is static and holds a reference to told, so it has to be cleared before this
    // test returns.
    eng::Files::setWriteObserver([&](const std::string& path) { told.push_back(path); });
    EXPECT_TRUE(eng::Files::writeAtomic(dir.file("save.plist"), "one"));
    EXPECT_TRUE(eng::Files::writeAtomic(dir.file("save.plist"), "two"));
    // The parent folder is missing, so nothing is replaced and the observer must not be called.
    EXPECT_FALSE(eng::Files::writeAtomic(dir.file("no/such/folder/save.plist"), "lost"));
    eng::Files::setWriteObserver(nullptr);
    EXPECT_TRUE(eng::Files::writeAtomic(dir.file("later.plist"), "unheard"));
    // Both writes to the same path are reported; repeats are not merged.
    EXPECT_EQ(told, (std::vector<std::string>{dir.file("save.plist"), dir.file("save.plist")}));
}

TEST(Files, WriteAtomicKeepsOnlyTheReplacedFilesOwnPermissions) {
    TempDir dir;
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        bool viaLink;
        fs::perms before;
        fs::perms after;
    };
    // Only the permission bits carry over: 06755 loses its set-user-ID and set-group-ID bits and
    // becomes 0755. Behind a link, the mode 04755 belongs to the target, so the file that takes
    // the link's place must not inherit it.
    const Case cases[] = {
        {"private file", false, fs::perms(0600), fs::perms(0600)},
        {"set-id and sticky bits are dropped", false, fs::perms(06755), fs::perms(0755)},
        {"a link's target does not lend its mode", true, fs::perms(04755), fs::perms(0644)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both names are cleared so that no mode or link from the previous case remains. Removing
        // a link leaves its target, which is why elsewhere is removed separately.
        fs::remove_all(dir.file("save.plist"));
        fs::remove_all(dir.file("elsewhere"));
        dir.write("elsewhere", "target");
        dir.write(c.viaLink ? "elsewhere" : "save.plist", "old");
        fs::permissions(dir.file(c.viaLink ? "elsewhere" : "save.plist"), c.before);
        if (c.viaLink)
            fs::create_symlink(dir.file("elsewhere"), dir.file("save.plist"));
        ASSERT_TRUE(eng::Files::writeAtomic(dir.file("save.plist"), "new"));
        EXPECT_EQ(dir.read("save.plist"), "new");
        // The link itself is replaced by a regular file; writing through it would have changed
        // elsewhere.
        EXPECT_FALSE(fs::is_symlink(dir.file("save.plist")));
        EXPECT_EQ(fs::status(dir.file("save.plist")).permissions(), c.after);
        if (c.viaLink) {
            // The file the link pointed at is left as it was.
            EXPECT_EQ(dir.read("elsewhere"), "old");
            EXPECT_EQ(fs::status(dir.file("elsewhere")).permissions(), c.before);
        }
    }
}

TEST(Files, StaleTemporariesOfTheSameFileAreRemoved) {
    TempDir dir;
    // A temporary is named with a dot, the target's name, another dot and six letters or digits.
    const char* stale[] = {".save.plist.a1B2c3", ".save.plist.XXXXXX", ".save.plist.000000"};
    // Each name misses that pattern in one way: no leading dot, a suffix of seven or three
    // characters, a suffix with punctuation, or another file's name. Files set aside as damaged
    // must survive too.
    const char* kept[] = {"save.plist",         ".save.plist.toolong", ".save.plist.abc",
                          ".save.plist.ab-cd!", ".other.plist.a1B2c3", "save.plist.damaged",
                          ".save.plist.damaged"};
    for (const char* name : stale)
        dir.write(name, "cut short");
    for (const char* name : kept)
        dir.write(name, "keep");
    // The suffix "folder" has six letters and fits the pattern, so only being a directory spares
    // it.
    std::filesystem::create_directories(dir.file(".save.plist.folder"));
    LogCapture log;
    EXPECT_EQ(eng::Files::removeStaleTemporaries(dir.file("save.plist")), 3);
    for (const char* name : stale)
        EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
    for (const char* name : kept)
        EXPECT_EQ(dir.read(name), "keep") << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.file(".save.plist.folder")));
    EXPECT_TRUE(log.contains("left by an interrupted write"));
    // A second run finds nothing, since the count covers removed files and not those passed over.
    EXPECT_EQ(eng::Files::removeStaleTemporaries(dir.file("save.plist")), 0);
}

TEST(Files, DataFilesAreRegularFilesWithinTheirLimit) {
    TempDir dir;
    using State = eng::DataFile::State;
    dir.write("whole", "login 1\n");
    // One byte over the limit of 100 used below, while the next file is exactly at it: the limit
    // itself is still allowed.
    dir.write("large", std::string(101, 'x'));
    dir.write("limit", std::string(100, 'x'));
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    // A device like this reports a size of zero, so a size check alone would let it through; the
    // kind of file the link leads to has to be checked.
    std::filesystem::create_symlink("/dev/zero", dir.file("endless"));
    std::filesystem::create_symlink(dir.file("whole"), dir.file("link"));
    std::filesystem::create_directories(dir.file("folder"));
    struct Case {
        const char* name;
        State state;
        const char* reason;
    };
    const Case cases[] = {
        {"whole", State::Read, ""},
        {"link", State::Read, ""},
        {"limit", State::Read, ""},
        {"missing", State::Missing, ""},
        {"large", State::Unusable, "larger than 100 bytes"},
        // Neither blocks: a FIFO without a writer, a device that never ends.
        {"fifo", State::Unusable, "not a regular file"},
        {"endless", State::Unusable, "not a regular file"},
        {"folder", State::Unusable, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Links are followed when reading, so "link" gives the content of "whole". Missing is a
        // state of its own with no reason, which lets callers tell an absent file from an unusable
        // one.
        eng::DataFile f = eng::Files::readDataFile(dir.file(c.name), 100);
        EXPECT_EQ(f.state, c.state);
        EXPECT_EQ(f.reason, c.reason);
        if (c.state == State::Read) {
            EXPECT_EQ(f.text, dir.read(c.name));
        }
    }
    // Setting aside moves the thing itself, never what a link points to.
    LogCapture log;
    // The result is the new path, or an empty string when nothing could be moved, as for the
    // missing file below.
    EXPECT_EQ(eng::Files::setAside(dir.file("endless")), dir.file("endless") + ".damaged");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("endless.damaged")));
    EXPECT_EQ(eng::Files::setAside(dir.file("fifo")), dir.file("fifo") + ".damaged");
    EXPECT_EQ(eng::Files::setAside(dir.file("missing")), "");
    EXPECT_TRUE(log.contains("cannot set"));
}

TEST(Files, RelativeSearchPathsAreFixedWhenGiven) {
    TempDir dir;
    dir.write("pack/a.txt", "a");
    // The working directory belongs to the whole process. It is put back before the first
    // expectation, so no failure can leave later tests in another folder.
    std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    eng::Files files;
    files.setSearchPaths({"pack"});
    files.addSearchPath("./pack/../pack/");
    // From here "pack" no longer leads to the folder, so the lookup succeeds only if the paths
    // were made absolute when they were given.
    std::filesystem::current_path("/");
    std::string found = files.fullPathFor("a.txt");
    std::filesystem::current_path(saved);
    EXPECT_EQ(found, dir.file("pack/a.txt"));
    // What was found is absolute: looking it up again gives itself.
    EXPECT_EQ(files.fullPathFor(found), found);
    // Both spellings come out as the same absolute folder with a trailing slash, and the repeated
    // entry is kept.
    EXPECT_EQ(files.searchPaths(),
              (std::vector<std::string>{dir.file("pack/"), dir.file("pack/")}));
    eng::FileText text = eng::Files::readTextAt(found);
    ASSERT_TRUE(text) << text.error;
    EXPECT_EQ(text.text, "a");
}

// Starts each test with one good file and a log capture, so that a failed write can be checked for
// what it left on disk and what it reported.
class FilesFailure : public testing::Test {
  protected:
    void SetUp() override { dir_.write("save.plist", "old and whole"); }

    // The untouched file is the only entry left: no temporary file stays behind.
    void expectOldFileKept(const std::string& loggedTarget) {
        EXPECT_EQ(dir_.read("save.plist"), "old and whole");
        EXPECT_EQ(dir_.entryCount(), 1u);
        // An ASSERT, because the next line reads the first entry and there must be one.
        ASSERT_EQ(log_.lines.size(), 1u);
        EXPECT_NE(log_.lines[0].find(loggedTarget), std::string::npos);
    }

    TempDir dir_;
    LogCapture log_;
};

TEST_F(FilesFailure, FullDiskLeavesTheOldFile) {
    // A file-size limit makes the write fail part way, as a full disk would.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when the size limit is passed; ignored, it lets the
    // write return an error instead.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again afterwards. At 1000 bytes,
    // a write of 100000 fails after it has begun.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is only stored here and checked once the limit is restored, since test output
    // sent to a file would be subject to the same limit.
    bool written = eng::Files::writeAtomic(dir_.file("save.plist"), std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    expectOldFileKept("save.plist");
}

TEST_F(FilesFailure, TargetThatCannotBeReplaced) {
    // A file cannot be renamed over a directory, so the write fails at its last step, with the new
    // content already prepared.
    std::filesystem::create_directories(dir_.file("taken/inside"));
    EXPECT_FALSE(eng::Files::writeAtomic(dir_.file("taken"), "data"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file("taken/inside")));
    // Removed first because expectOldFileKept demands that save.plist be the only entry.
    std::filesystem::remove_all(dir_.file("taken"));
    expectOldFileKept("taken");
}

TEST_F(FilesFailure, MissingFolder) {
    EXPECT_FALSE(eng::Files::writeAtomic(dir_.file("no/such/dir/save.plist"), "data"));
    EXPECT_FALSE(eng::writePlistFile(dir_.file("no/such/save.plist"), eng::Value::dict()));
    EXPECT_EQ(dir_.read("save.plist"), "old and whole");
    // One log line for each of the two failed writes, which is why expectOldFileKept, with its
    // single line, is not used here.
    EXPECT_EQ(log_.lines.size(), 2u);
}

TEST(Files, PlistFilesRoundTripThroughSearchPaths) {
    TempDir dir;
    eng::Value v = eng::Value::dict({{"a", 1}, {"b", "two"}});
    ASSERT_TRUE(eng::writePlistFile(dir.file("p.plist"), v));
    // readPlistFile looks names up through the shared Files, so its search paths have to be
    // changed for this test.
    eng::Files& files = eng::Files::shared();
    auto saved = files.searchPaths();
    files.setSearchPaths({dir.path()});
    eng::PlistReadResult r = eng::readPlistFile("p.plist");
    eng::PlistReadResult missing = eng::readPlistFile("q.plist");
    // Restored before any assertion, as a failing ASSERT returns at once and would leave later
    // tests searching a deleted folder.
    files.setSearchPaths(saved);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(*r.value, v);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("q.plist"), std::string::npos);
}

}  // namespace
