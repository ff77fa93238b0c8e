// A failed write or sync is a failed save: each operation that stores something is run once for
// every write, cut and sync it makes, with that one call failing (EIO), on real files. The
// operation must answer that it failed, and the folder must hold exactly what it held before,
// journal gone; with no call failing it must work.
#include "logic/files/ConfigRecord.h"
#include "logic/files/FileSystem.h"
#include "logic/files/GridTable.h"
#include "logic/files/ScoreTable.h"
#include "Files.h"
#include "ForwardingFileSystem.h"
#include "Records.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace vx;
using namespace vx::test;

namespace {

// The POSIX calls, but the n-th write, cut, sync or folder sync (from 1) fails with EIO.
class FailingDisk final : public ForwardingFileSystem {
public:
    FailingDisk(FileSystem& real, int failAt) : ForwardingFileSystem(real), failAt_(failAt) {}
    int calls() const { return calls_; }
    bool failed() const { return failed_; }

    ssize_t pwrite(int fd, const void* b, size_t n, off_t at) override {
        return fails() ? -1 : ForwardingFileSystem::pwrite(fd, b, n, at);
    }
    int truncate(int fd, off_t l) override { return fails() ? -1 : ForwardingFileSystem::truncate(fd, l); }
    int sync(int fd) override { return fails() ? -1 : ForwardingFileSystem::sync(fd); }
    int syncFolder(const std::string& f) override { return fails() ? -1 : ForwardingFileSystem::syncFolder(f); }

private:
    int failAt_;
    int calls_ = 0;
    bool failed_ = false;
    bool fails() {
        if (++calls_ != failAt_) return false;
        failed_ = true;
        errno = EIO;
        return true;
    }
};

class FailingInPlace {
public:
    explicit FailingInPlace(FileSystem* fs) : old_(setFileSystem(fs)) {}
    ~FailingInPlace() { setFileSystem(old_); }
    FailingInPlace(const FailingInPlace&) = delete;
    FailingInPlace& operator=(const FailingInPlace&) = delete;

private:
    FileSystem* old_;
};

struct Operation {
    const char* name;
    std::map<std::string, Bytes> start;
    std::function<bool(const std::string& dir)> run; // true when it stored what it was to store
};

Bytes tenKims() {
    std::vector<ScoreRecord> entries;
    for (int r = 0; r < kTopTenSize; ++r) entries.push_back(ScoreRecord::entry(static_cast<int16_t>(1000 - 100 * r), "Kim"));
    return scoreTable(entries);
}

bool storeAt(const std::string& dir, int16_t total) {
    ScoreBuffers buffers{};
    const TopTenCheck check = CheckTopTen(dir, 1, total, buffers);
    return !check.failed && WriteScore(dir, 1, check, total, "Noor", buffers) == SaveOutcome::Stored;
}

bool loadOne(const std::string& dir) {
    GridRecord grid;
    return loadGridFile(dir + "Level1.dat", grid).ok;
}

bool appendOne(const std::string& dir) {
    GridRecord grid;
    return appendGridFile(dir + "Level1.dat", cycling(1), grid) == TableAppend::Appended;
}

bool storeOptions(const std::string& dir) {
    ConfigBytes bytes{};
    makeConfig("/home/kim", "3", Lang::French).encode(bytes.data());
    return writeConfigFile(dir + "Config.Dat", bytes);
}

const Operation kOperations[] = {
    {"a first top ten",
     {},
     [](const std::string& dir) {
         ScoreBuffers buffers{};
         return !CheckTopTen(dir, 1, 120, buffers).failed;
     }},
    {"a name saved at rank 1", {{"Pts1.Dat", tenKims()}}, [](const std::string& d) { return storeAt(d, 1050); }},
    {"a name saved at rank 10", {{"Pts1.Dat", tenKims()}}, [](const std::string& d) { return storeAt(d, 150); }},
    // Record 7 spans the sectors' boundary at 512.
    {"a grid marked played", {{"Level1.dat", gridTableOfMarks({255, 255, 255, 255, 255, 255, 0}, cycling)}}, loadOne},
    {"the reset of a level", {{"Level1.dat", gridTableOfMarks(std::vector<int16_t>(20, 255), cycling)}}, loadOne},
    {"a grid appended", {{"Level1.dat", gridTableOfMarks({0, 0, 0, 0, 0, 0}, cycling)}}, appendOne},
    {"a grid appended to a new table", {}, appendOne},
    {"the first options saved", {}, storeOptions},
    {"the options saved over others", {{"Config.Dat", Bytes(kConfigRecordSize, 'x')}}, storeOptions},
};

TEST(FailedCalls, EachFailedWriteOrSyncFailsTheOperationAndLeavesTheFolderAsItWas) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        int made = 0;
        for (int failAt = 1;; ++failAt) {
            SCOPED_TRACE("call " + std::to_string(failAt) + " fails");
            const TempDir dir;
            for (const auto& [name, bytes] : op.start) dir.write(name, bytes);
            const Snapshot before = snapshot(dir.path());
            FailingDisk disk(fileSystem(), failAt);
            bool stored;
            {
                const FailingInPlace use(&disk);
                stored = op.run(dir.path());
            }
            if (!disk.failed()) {
                // Every call made has had its turn to fail: with none failing, the operation works.
                EXPECT_TRUE(stored);
                made = disk.calls();
                break;
            }
            EXPECT_FALSE(stored) << "a failed call was reported as stored";
            Snapshot after = snapshot(dir.path());
            // A table that did not exist may stay behind empty: to the game that is no table.
            for (auto it = after.begin(); it != after.end();)
                it = it->second.empty() && !before.count(it->first) ? after.erase(it) : std::next(it);
            EXPECT_EQ(after, before) << "the failed operation changed the folder";
        }
        // Each operation writes and syncs: a case whose calls the loop never failed proves nothing.
        EXPECT_GE(made, 2);
    }
}

} // namespace
