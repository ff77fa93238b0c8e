// Files as the tests see them: their bytes, a snapshot of a whole folder to compare before and
// after, and the writers of the records a test starts from.
#pragma once

#include "Records.h"

#include <map>
#include <string>

namespace vx::test {

// The bytes of a file; none when it cannot be read.
Bytes readBytes(const std::string& path);
// Replaces a file's bytes; false when it cannot be written.
bool writeBytes(const std::string& path, const Bytes& bytes);
// A "Config.Dat" of one record.
bool writeConfig(const std::string& path, const ConfigRecord& r);

// Every entry under a folder by its relative path: a file's bytes, "<dir>" for a folder and
// "<special>" for anything else (a pipe, say), which is never opened.
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshot(const std::string& folder);

} // namespace vx::test
