#include "Files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace vx::test {

Bytes readBytes(const std::string& path) {
    // In blocks straight into the vector: a byte at a time through stream iterators was a quarter
    // of the soak's time under the sanitizers. A file that cannot be read gives no bytes.
    std::ifstream in(path, std::ios::binary);
    Bytes bytes;
    constexpr size_t kBlock = 64 * 1024;
    while (in) {
        const size_t had = bytes.size();
        bytes.resize(had + kBlock);
        in.read(reinterpret_cast<char*>(bytes.data() + had), static_cast<std::streamsize>(kBlock));
        bytes.resize(had + static_cast<size_t>(in.gcount()));
    }
    return bytes;
}

bool writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

bool writeConfig(const std::string& path, const ConfigRecord& r) { return writeBytes(path, configBytes(r)); }

Snapshot snapshot(const std::string& folder) {
    Snapshot s;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), folder).string();
        if (it->is_directory()) {
            s[rel] = "<dir>";
        } else if (!it->is_regular_file()) {
            s[rel] = "<special>";
        } else {
            const Bytes bytes = readBytes(it->path().string());
            s[rel] = std::string(bytes.begin(), bytes.end());
        }
    }
    return s;
}

} // namespace vx::test
