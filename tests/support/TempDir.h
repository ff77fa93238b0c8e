// A temporary directory for tests that touch files, removed afterwards.
#pragma once

#include "Files.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vx::test {

// Makes a unique folder under the system temporary directory with mkdtemp and, on destruction,
// removes it with everything in it, ignoring errors. path() gives the folder with a closing
// separator, while file() joins a name to it; write and read go through writeBytes and readBytes.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vornix-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string path() const { return path_.string() + "/"; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    void write(const std::string& name, const std::vector<uint8_t>& bytes) const { writeBytes(file(name), bytes); }
    std::vector<uint8_t> read(const std::string& name) const { return readBytes(file(name)); }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

} // namespace vx::test
