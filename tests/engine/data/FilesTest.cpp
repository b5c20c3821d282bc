#include "engine/data/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <utility>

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
    files.setSearchPaths({dir.file("missing"), dir.file("first"), dir.file("second") + "/"});
    EXPECT_EQ(files.fullPathFor("shared.txt"), dir.file("first/shared.txt"));
    EXPECT_EQ(files.fullPathFor("only.txt"), dir.file("second/only.txt"));
    // A directory of that name is no file; the search goes on.
    EXPECT_EQ(files.fullPathFor("folder.txt"), "");
    EXPECT_EQ(files.fullPathFor("nowhere.txt"), "");
    EXPECT_EQ(files.fullPathFor(""), "");
    EXPECT_TRUE(files.exists("only.txt"));
    EXPECT_FALSE(files.exists("nowhere.txt"));

    files.addSearchPath(dir.path());
    EXPECT_EQ(files.fullPathFor("first/shared.txt"), dir.file("first/shared.txt"));
    // Absolute paths pass through, existing or not.
    EXPECT_EQ(files.fullPathFor("/no/such/file"), "/no/such/file");
    EXPECT_FALSE(files.exists("/no/such/file"));
    EXPECT_TRUE(files.exists(dir.file("second/only.txt")));
}

TEST(Files, NormalizedPathGivesOneSpellingPerFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a//b", "a/b"},
        {"a/./b", "a/b"},
        {"a/x/../b", "a/b"},
        {"./s.plist", "s.plist"},
        {"/r//x/./../s.plist", "/r/s.plist"},
        {"../up", "../up"},
        {"a/b/", "a/b/"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(eng::Files::normalizedPath(in), out) << in;
}

TEST(Files, ReadsWholeFilesOrExplainsWhy) {
    TempDir dir;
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

    eng::FileText missing = files.readText("missing.txt");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("missing.txt"), std::string::npos);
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
    EXPECT_TRUE(files.setWritablePath(dir.path() + "/"));
    EXPECT_EQ(files.writablePath(), dir.path() + "/");
    // A path under a regular file cannot be created.
    dir.write("plain", "x");
    EXPECT_FALSE(files.setWritablePath(dir.file("plain/sub")));
}

TEST(Files, WriteAtomicReplacesTheFileWhole) {
    TempDir dir;
    dir.write("save.plist", "old");
    std::filesystem::permissions(dir.file("save.plist"), std::filesystem::perms(0640));
    ASSERT_TRUE(eng::Files::writeAtomic(dir.file("save.plist"), "new content"));
    EXPECT_EQ(dir.read("save.plist"), "new content");
    EXPECT_EQ(std::filesystem::status(dir.file("save.plist")).permissions(),
              std::filesystem::perms(0640));
    ASSERT_TRUE(eng::Files::writeAtomic(dir.file("fresh.plist"), ""));
    EXPECT_EQ(dir.read("fresh.plist"), "");
    EXPECT_EQ(dir.entryCount(), 2u);  // no temporary file left behind
}

class FilesFailure : public testing::Test {
  protected:
    void SetUp() override { dir_.write("save.plist", "old and whole"); }

    // The untouched file is the only entry left: no temporary file stays behind.
    void expectOldFileKept(const std::string& loggedTarget) {
        EXPECT_EQ(dir_.read("save.plist"), "old and whole");
        EXPECT_EQ(dir_.entryCount(), 1u);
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
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = eng::Files::writeAtomic(dir_.file("save.plist"), std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    expectOldFileKept("save.plist");
}

TEST_F(FilesFailure, TargetThatCannotBeReplaced) {
    std::filesystem::create_directories(dir_.file("taken/inside"));
    EXPECT_FALSE(eng::Files::writeAtomic(dir_.file("taken"), "data"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file("taken/inside")));
    std::filesystem::remove_all(dir_.file("taken"));
    expectOldFileKept("taken");
}

TEST_F(FilesFailure, MissingFolder) {
    EXPECT_FALSE(eng::Files::writeAtomic(dir_.file("no/such/dir/save.plist"), "data"));
    EXPECT_FALSE(eng::writePlistFile(dir_.file("no/such/save.plist"), eng::Value::dict()));
    EXPECT_EQ(dir_.read("save.plist"), "old and whole");
    EXPECT_EQ(log_.lines.size(), 2u);
}

TEST(Files, PlistFilesRoundTripThroughSearchPaths) {
    TempDir dir;
    eng::Value v = eng::Value::dict({{"a", 1}, {"b", "two"}});
    ASSERT_TRUE(eng::writePlistFile(dir.file("p.plist"), v));
    eng::Files& files = eng::Files::shared();
    auto saved = files.searchPaths();
    files.setSearchPaths({dir.path()});
    eng::PlistReadResult r = eng::readPlistFile("p.plist");
    eng::PlistReadResult missing = eng::readPlistFile("q.plist");
    files.setSearchPaths(saved);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(*r.value, v);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("q.plist"), std::string::npos);
}

}  // namespace
