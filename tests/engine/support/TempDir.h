/*
 * Gives a test its own folder on disk, with helpers to write, read and count files in it. The path
 * is fixed at construction and the folder goes away with the object, so a path taken from it must
 * not be used after that.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace eng::test {

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempDir {
  public:
    TempDir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so tmpl then holds the real name. On failure
        // path_ stays empty.
        if (::mkdtemp(tmpl.data()))
            path_ = tmpl;
        else
            ADD_FAILURE() << "cannot create a temporary folder from " << tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        // An empty path means no folder was made. The error code keeps a failed removal from
        // throwing out of the destructor.
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Writes a file (and the folders on its way) below the folder.
    void write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        // The unnamed stream closes at once, so the content can be read back right after the call.
        std::ofstream(file(name), std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Counts direct entries only; a subfolder counts as one whatever it holds.
    size_t entryCount() const {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(path_))
            ++n;
        return n;
    }

  private:
    std::string path_;
};

}  // namespace eng::test
