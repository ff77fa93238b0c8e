// The crash explorer: an in-memory file system under the record layer that logs every create,
// write, truncate, sync, folder sync and removal the game makes, and the
// points where the game acknowledges an operation; then, from that log, every state of the disk
// that a crash at each point may leave, under two models, each checked by the game's own readers.
//
// Process crash: the log's prefix exactly (what the kernel holds survives the process).
// Power cut: what was synced is kept; each write since its file's last sync is kept, lost, or
// kept in part at 512-byte boundaries (every leading and every trailing run of its sectors); each
// truncate since is kept or lost; each name made or removed since the folder's
// last sync is kept or lost.
#pragma once

#include "Records.h"

#include "logic/files/FileSystem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace vx::test {

// Every table lives in this one folder.
inline const std::string kCrashFolder = "/data";
inline const std::string kCrashData = kCrashFolder + "/";

class MemoryDisk;

// What a workload does, on the disk of the recording.
class Recording {
public:
    explicit Recording(MemoryDisk& disk) : disk_(disk) {}
    // The copy of the game that makes the calls that follow (0 or 1).
    void asCopy(int copy);
    int copy() const;
    // The current copy tells its player (or acts as if) that its operation is stored, or shows
    // what it read: everything it read or wrote since its last acknowledgement must survive.
    void acknowledge(const std::string& what);
    // Runs `then`, as `copy`, the next time the current copy releases the lock of table `name`.
    void whenReleased(const std::string& name, int copy, std::function<void()> then);

private:
    MemoryDisk& disk_;
};

struct Workload {
    std::string name;
    std::map<std::string, Bytes> start;     // file name in the folder -> bytes
    std::map<std::string, int> tables;      // the tables it touches -> record size
    std::function<void(Recording&)> run;    // the operations, each acknowledged as the game would
};

struct Exploration {
    size_t points = 0;          // places in the log a crash may come
    size_t processStates = 0;   // states the process crash model gives (one a point)
    size_t powerStates = 0;     // states the power cut model gives, all points together
    size_t checked = 0;         // distinct states run through the readers
    size_t reduced = 0;         // points with too many unsynced changes to take every combination
    std::vector<std::string> failures; // the first few states that broke a rule, described
    size_t failureCount = 0;
    std::string log;            // the recorded calls, one a line
};

Exploration explore(const Workload& workload);

// A workload shows as its name in a test's report.
void PrintTo(const Workload& workload, std::ostream* out);

} // namespace vx::test
