// The crash explorer's disk, its log, the crash states each model allows, and their checks.
#include "CrashExplorer.h"

#include "logic/files/ConfigRecord.h"
#include "logic/files/GridTable.h"
#include "logic/files/RecordFile.h"
#include "logic/files/ScoreTable.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sstream>
#include <sys/file.h>
#include <unordered_set>

namespace vx::test {

namespace crash {

enum class Kind { Create, Write, Truncate, Sync, SyncFolder, Unlink, Release, Ack };

struct Event {
    Kind kind;
    int copy = 0;
    int inode = -1;
    std::string path;
    off_t at = 0;
    off_t length = 0;
    Bytes bytes;
    std::map<std::string, size_t> seen; // an acknowledgement: table -> the version it must keep
    std::string what;
};

Event make(Kind kind, int copy, int inode = -1, const std::string& path = {}) {
    Event e;
    e.kind = kind;
    e.copy = copy;
    e.inode = inode;
    e.path = path;
    return e;
}

// With no '/' in the path, rfind gives npos and npos + 1 wraps to 0, so the whole string comes
// back.
std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Renders one logged event as a line of text. Writes, truncates and syncs name their file through
// inodeNames, and an inode missing from that map prints as "?". Create, remove and unlock use the
// event's own path instead.
std::string describe(const Event& e, const std::map<int, std::string>& inodeNames) {
    std::ostringstream out;
    out << "copy " << e.copy << ": ";
    const auto file = [&] {
        const auto it = inodeNames.find(e.inode);
        return it == inodeNames.end() ? std::string("?") : it->second;
    };
    switch (e.kind) {
    case Kind::Create: out << "create " << baseName(e.path); break;
    case Kind::Write: out << "write " << file() << " at " << e.at << ", " << e.bytes.size() << " bytes"; break;
    case Kind::Truncate: out << "truncate " << file() << " to " << e.length; break;
    case Kind::Sync: out << "sync " << file(); break;
    case Kind::SyncFolder: out << "sync the folder"; break;
    case Kind::Unlink: out << "remove " << baseName(e.path); break;
    case Kind::Release: out << "unlock " << baseName(e.path); break;
    case Kind::Ack: out << "acknowledge " << e.what; break;
    }
    return out.str();
}

// Names and the contents of the files they name.
struct DiskState {
    std::map<std::string, int> names;
    std::map<int, Bytes> inodes;

    // Builds a value that two states share only when they bind the same names to the same bytes,
    // whatever the inode numbers. Each name is followed by a NUL, the content length and another
    // NUL, then the content. Inodes that no name reaches add nothing, so a file created but never
    // linked does not change the key.
    std::string key() const {
        std::string k;
        for (const auto& [name, inode] : names) {
            const Bytes& b = inodes.at(inode);
            k += name + '\0' + std::to_string(b.size()) + '\0';
            k.append(b.begin(), b.end());
        }
        return k;
    }
};

} // namespace crash

using namespace crash;

// Holds every file in memory. While recording is set, each call that changes files is appended to
// the log, tagged with the copy currently acting, so that crashes can be replayed later.
class MemoryDisk final : public FileSystem {
public:
    DiskState state;
    bool recording = false;
    int copy = 0;
    std::vector<Event> log;
    // Each table starts with one entry, its starting contents, which explore adds; released relies
    // on back() existing for every table listed here.
    std::map<std::string, std::vector<Bytes>> versions; // table -> its contents after each operation
    // For each copy, table name to the index in versions of the newest contents that copy saw at a
    // lock release; acknowledge empties it.
    std::map<int, std::map<std::string, size_t>> observed;
    // When the copy owner gives back the lock of table name, then runs as copy copy; each hook
    // fires at most once.
    struct Hook {
        int owner;
        std::string name;
        int copy;
        std::function<void()> then;
    };
    std::vector<Hook> hooks;
    std::vector<std::string> faults; // calls the recording could not honour

    // Each call gets a fresh inode, even for a path that already exists. The old inode keeps its
    // bytes but loses the name.
    int addFile(const std::string& path, Bytes bytes) {
        const int inode = nextInode_++;
        state.inodes[inode] = std::move(bytes);
        state.names[path] = inode;
        return inode;
    }
    void inodeNames(std::map<int, std::string>& out) const {
        for (const auto& e : log)
            if (e.kind == Kind::Create) out[e.inode] = baseName(e.path);
    }

    // Only names lying directly in kCrashData exist; anything else, including deeper paths, fails
    // with ENOENT.
    int open(const std::string& path, int flags, mode_t) override {
        if (path.rfind(kCrashData, 0) != 0 || path.find('/', kCrashData.size()) != std::string::npos) {
            errno = ENOENT;
            return -1;
        }
        int inode;
        const auto it = state.names.find(path);
        if (it != state.names.end()) {
            if ((flags & O_CREAT) && (flags & O_EXCL)) {
                errno = EEXIST;
                return -1;
            }
            inode = it->second;
            // Truncating an empty file logs nothing. A logged truncate keeps length 0 from make,
            // so replaying it empties the file.
            if ((flags & O_TRUNC) && !state.inodes[inode].empty()) {
                state.inodes[inode].clear();
                record(make(Kind::Truncate, copy, inode, path));
            }
        } else {
            if (!(flags & O_CREAT)) {
                errno = ENOENT;
                return -1;
            }
            inode = addFile(path, {});
            record(make(Kind::Create, copy, inode, path));
        }
        // Descriptors count up from 3 and are never reused, so a stale descriptor always fails
        // with EBADF.
        const int fd = nextFd_++;
        fds_[fd] = Open{inode, path, copy, false};
        return fd;
    }
    int close(int fd) override {
        const auto it = fds_.find(fd);
        if (it == fds_.end()) return fail(EBADF);
        const Open was = it->second;
        fds_.erase(it);
        // Closing a locked descriptor counts as a release, with the same version tracking and
        // hooks as LOCK_UN.
        if (was.locked) released(was);
        return 0;
    }
    // Locks belong to descriptors and never block. Any operation other than LOCK_UN takes the
    // lock, shared or exclusive alike.
    int lock(int fd, int operation) override {
        Open* o = find(fd);
        if (!o) return fail(EBADF);
        if (operation == LOCK_UN) {
            if (o->locked) {
                o->locked = false;
                released(*o);
            }
            return 0;
        }
        // A single-threaded recording cannot wait. If another descriptor on the same inode holds
        // the lock, a fault is noted and the lock is granted anyway.
        for (const auto& [other, open] : fds_)
            if (other != fd && open.inode == o->inode && open.locked)
                faults.push_back("copy " + std::to_string(copy) + " would wait for the lock of " + baseName(o->path) +
                                 ": an interleaving must start at a release");
        o->locked = true;
        return 0;
    }
    bool stat(int fd, off_t& length, bool& regular) override {
        Open* o = find(fd);
        if (!o) return fail(EBADF) == 0;
        length = static_cast<off_t>(state.inodes[o->inode].size());
        regular = true;
        return true;
    }
    ssize_t pread(int fd, void* buf, size_t bytes, off_t at) override {
        Open* o = find(fd);
        if (!o) return fail(EBADF);
        const Bytes& b = state.inodes[o->inode];
        // Reading at or past the end gives 0. For a 10-byte file read at 8 for 5 bytes, n is
        // min(5, 2) = 2.
        if (at >= static_cast<off_t>(b.size())) return 0;
        const size_t n = std::min(bytes, b.size() - static_cast<size_t>(at));
        std::copy_n(b.begin() + at, n, static_cast<uint8_t*>(buf));
        return static_cast<ssize_t>(n);
    }
    ssize_t pwrite(int fd, const void* buf, size_t bytes, off_t at) override {
        Open* o = find(fd);
        if (!o) return fail(EBADF);
        Bytes& b = state.inodes[o->inode];
        // A write past the end first fills the gap with zeros, as a sparse write would.
        if (b.size() < static_cast<size_t>(at) + bytes) b.resize(static_cast<size_t>(at) + bytes, 0);
        const auto* p = static_cast<const uint8_t*>(buf);
        std::copy_n(p, bytes, b.begin() + at);
        Event e = make(Kind::Write, copy, o->inode, o->path);
        e.at = at;
        // The whole payload is logged so the explorer can later replay it in full or in sector
        // pieces.
        e.bytes.assign(p, p + bytes);
        record(std::move(e));
        return static_cast<ssize_t>(bytes);
    }
    int truncate(int fd, off_t length) override {
        Open* o = find(fd);
        if (!o) return fail(EBADF);
        state.inodes[o->inode].resize(static_cast<size_t>(length), 0);
        Event e = make(Kind::Truncate, copy, o->inode, o->path);
        e.length = length;
        record(std::move(e));
        return 0;
    }
    // The in-memory state already holds every change, so a sync only leaves a marker. The explorer
    // uses that marker to decide which earlier events a power cut can no longer undo.
    int sync(int fd) override {
        Open* o = find(fd);
        if (!o) return fail(EBADF);
        record(make(Kind::Sync, copy, o->inode, o->path));
        return 0;
    }
    int syncFolder(const std::string& folder) override {
        if (folder != kCrashFolder) return fail(ENOENT);
        record(make(Kind::SyncFolder, copy));
        return 0;
    }
    int unlink(const std::string& path) override {
        const auto it = state.names.find(path);
        if (it == state.names.end()) return fail(ENOENT);
        // Only the name goes. The inode's bytes remain, so descriptors already open on it keep
        // reading and writing them.
        record(make(Kind::Unlink, copy, it->second, path));
        state.names.erase(it);
        return 0;
    }

    // Copies the current copy's observations into the event, then clears them. The next
    // acknowledgement then carries only what was seen afterwards.
    void acknowledge(const std::string& what) {
        Event e = make(Kind::Ack, copy);
        e.seen = observed[copy];
        e.what = what;
        observed[copy].clear();
        record(std::move(e));
    }

private:
    struct Open {
        int inode;
        std::string path;
        int copy;
        bool locked;
    };
    std::map<int, Open> fds_;
    int nextFd_ = 3;
    int nextInode_ = 1;

    static int fail(int err) {
        errno = err;
        return -1;
    }
    Open* find(int fd) {
        const auto it = fds_.find(fd);
        return it == fds_.end() ? nullptr : &it->second;
    }
    void record(Event e) {
        if (recording) log.push_back(std::move(e));
    }
    // A lock given back: what the table holds now is the result of one whole operation more,
    // and the copy has seen it; an interleaved operation of the other copy may run now.
    void released(const Open& o) {
        // Releases outside a recording, such as those made by the checker's readers, neither log
        // nor fire hooks.
        if (!recording) return;
        const std::string name = baseName(o.path);
        record(make(Kind::Release, o.copy, o.inode, o.path));
        const auto v = versions.find(name);
        if (v != versions.end()) {
            const auto n = state.names.find(o.path);
            // If the table's name was removed under the lock, its contents count as empty.
            const Bytes now = n == state.names.end() ? Bytes{} : state.inodes[n->second];
            // A version is added only when the contents differ from the last one. A release that
            // changed nothing maps to the existing index.
            if (v->second.back() != now) v->second.push_back(now);
            observed[o.copy][name] = v->second.size() - 1;
        }
        for (size_t k = 0; k < hooks.size(); ++k) {
            if (hooks[k].owner != o.copy || hooks[k].name != name) continue;
            // The hook is copied and erased before it runs. Its callback may add hooks or release
            // locks itself, which re-enters this method.
            const Hook hook = hooks[k];
            hooks.erase(hooks.begin() + static_cast<std::ptrdiff_t>(k));
            const int was = copy;
            // Calls made inside then are logged as the hook's copy. The previous copy is restored
            // afterwards.
            copy = hook.copy;
            hook.then();
            copy = was;
            break;
        }
    }
};

void Recording::asCopy(int copy) { disk_.copy = copy; }
int Recording::copy() const { return disk_.copy; }
void Recording::acknowledge(const std::string& what) { disk_.acknowledge(what); }
void Recording::whenReleased(const std::string& name, int copy, std::function<void()> then) {
    // The hook's owner is whichever copy is acting when whenReleased is called.
    disk_.hooks.push_back({disk_.copy, name, copy, std::move(then)});
}

namespace {

// Puts a file system in place for one scope.
class UsingDisk {
public:
    // Installs fs at once and keeps whatever was installed before; the destructor puts that back.
    explicit UsingDisk(FileSystem* fs) : old_(setFileSystem(fs)) {}
    ~UsingDisk() { setFileSystem(old_); }
    UsingDisk(const UsingDisk&) = delete;
    UsingDisk& operator=(const UsingDisk&) = delete;

private:
    FileSystem* old_;
};

constexpr off_t kSector = 512;

// The sector runs of a write: its bytes split where a 512-byte boundary of the file falls.
std::vector<std::pair<off_t, off_t>> piecesOf(const Event& e) {
    std::vector<std::pair<off_t, off_t>> pieces;
    const off_t end = e.at + static_cast<off_t>(e.bytes.size());
    for (off_t a = e.at; a < end;) {
        const off_t b = std::min(end, (a / kSector + 1) * kSector);
        pieces.emplace_back(a, b);
        a = b;
    }
    return pieces;
}

// How many ways an unsynced event can reach the disk. A write of s sector runs: kept, lost, its
// first 1..s-1 runs kept, its last 1..s-1 runs kept.
size_t optionsOf(const Event& e) {
    // Any event that is not a write either lands whole or does not land at all.
    if (e.kind != Kind::Write) return 2;
    const size_t s = piecesOf(e).size();
    // For the four-run write above, s = 4 gives 2 + 6 = 8 ways.
    return 2 + 2 * (s - 1);
}

void applyWrite(DiskState& s, const Event& e, size_t option) {
    // Option 1 leaves the file untouched; it does not even grow.
    if (option == 1) return;
    Bytes& b = s.inodes[e.inode];
    const auto pieces = piecesOf(e);
    const size_t n = pieces.size();
    for (size_t k = 0; k < n; ++k) {
        // 2 .. n: the first option-1 runs; n+1 .. 2n-1: the last option-n runs.
        const bool keep = option == 0 || (option >= 2 && option <= n && k < option - 1) ||
                          (option > n && k >= n - (option - n));
        if (!keep) continue;
        const auto [a, z] = pieces[k];
        // The file grows only as far as the end of a kept run. A dropped last run leaves the file
        // shorter.
        if (b.size() < static_cast<size_t>(z)) b.resize(static_cast<size_t>(z), 0);
        std::copy(e.bytes.begin() + (a - e.at), e.bytes.begin() + (z - e.at), b.begin() + a);
    }
}

void apply(DiskState& s, const Event& e, size_t option) {
    switch (e.kind) {
    case Kind::Create:
        // The inode exists even when the create was lost, so later writes to it still have a
        // target; they just have no name.
        s.inodes.try_emplace(e.inode);
        if (option == 0) s.names[e.path] = e.inode;
        break;
    case Kind::Write: applyWrite(s, e, option); break;
    case Kind::Truncate:
        if (option == 0) s.inodes[e.inode].resize(static_cast<size_t>(e.length), 0);
        break;
    case Kind::Unlink:
        if (option == 0) {
            const auto it = s.names.find(e.path);
            // The name is removed only if it still points at this inode. A replay where a later
            // create re-bound the name keeps the newer file.
            if (it != s.names.end() && it->second == e.inode) s.names.erase(it);
        }
        break;
    // Sync, SyncFolder, Release and Ack change nothing on disk.
    default: break;
    }
}

bool isData(Kind k) { return k == Kind::Write || k == Kind::Truncate; }
bool isName(Kind k) { return k == Kind::Create || k == Kind::Unlink; }

class Explorer {
public:
    // inodeNames_ takes names from the log's creates, then from the starting files. It is used
    // only to describe events in failure messages.
    Explorer(const Workload& w, const DiskState& start, std::vector<Event> log,
             std::map<std::string, std::vector<Bytes>> versions, Exploration& out)
        : w_(w), start_(start), log_(std::move(log)), versions_(std::move(versions)), out_(out) {
        MemoryDisk names;
        names.log = log_;
        names.inodeNames(inodeNames_);
        for (const auto& [path, inode] : start_.names) inodeNames_[inode] = baseName(path);
    }

    void run() {
        // A crash can fall before the first call, between any two calls, or after the last.
        out_.points = log_.size() + 1;
        std::map<std::string, size_t> acked;
        for (size_t point = 0; point <= log_.size(); ++point) {
            // Acknowledgements count only once their event lies wholly before the crash point. For
            // each table the highest acknowledged version wins.
            if (point > 0 && log_[point - 1].kind == Kind::Ack)
                for (const auto& [name, v] : log_[point - 1].seen) acked[name] = std::max(acked[name], v);
            // Process crash: the prefix, whole.
            DiskState s = start_;
            // After a process crash the kernel still holds every call that returned, so the prefix
            // is applied in full.
            for (size_t k = 0; k < point; ++k) apply(s, log_[k], 0);
            ++out_.processStates;
            check(s, acked, point, "process crash", {});
            powerCut(point, acked);
        }
    }

private:
    const Workload& w_;
    const DiskState& start_;
    std::vector<Event> log_;
    std::map<std::string, std::vector<Bytes>> versions_;
    Exploration& out_;
    std::map<int, std::string> inodeNames_;
    std::unordered_set<std::string> seen_;

    void powerCut(size_t point, const std::map<std::string, size_t>& acked) {
        std::map<int, size_t> lastSync;
        size_t lastFolder = 0;
        bool folderSynced = false;
        for (size_t k = 0; k < point; ++k) {
            // Stored as index + 1, so 0 means never synced. operator[] below reads 0 for inodes
            // with no sync.
            if (log_[k].kind == Kind::Sync) lastSync[log_[k].inode] = k + 1;
            if (log_[k].kind == Kind::SyncFolder) {
                lastFolder = k + 1;
                folderSynced = true;
            }
        }
        (void)folderSynced;
        // The events still open to chance, and how many ways each may go.
        std::vector<size_t> open;
        std::vector<size_t> ways;
        for (size_t k = 0; k < point; ++k) {
            const Event& e = log_[k];
            // A data event stays undecided unless its inode was synced after it. A create or
            // remove stays undecided unless the folder was synced after it. Other kinds are never
            // undecided.
            const bool unsynced = (isData(e.kind) && k + 1 > lastSync[e.inode]) || (isName(e.kind) && k + 1 > lastFolder);
            if (!unsynced) continue;
            open.push_back(k);
            ways.push_back(optionsOf(e));
        }
        std::vector<std::vector<size_t>> choices;
        size_t product = 1;
        // Once the product passes 4096 it stops growing, so long logs cannot overflow it. Any
        // value above 1024 takes the reduced path.
        for (size_t n : ways) product = product > 4096 ? product : product * n;
        if (product <= 1024) {
            // Counts through every combination like an odometer: position 0 turns fastest and
            // carries over when it reaches its count. For ways {2, 3} this gives 6 choices. With
            // nothing undecided, the single all-kept choice is taken and the loop stops.
            std::vector<size_t> c(open.size(), 0);
            for (;;) {
                choices.push_back(c);
                size_t i = 0;
                while (i < c.size() && ++c[i] == ways[i]) c[i++] = 0;
                if (i == c.size()) break;
            }
        } else {
            // Too many to take all: everything kept or everything lost, and each event's every way
            // against each of those two.
            ++out_.reduced;
            // Base 0 is everything kept and base 1 everything lost. For each base, one event at a
            // time is moved through each of its other ways.
            for (size_t base : {size_t{0}, size_t{1}}) {
                choices.emplace_back(open.size(), base);
                for (size_t i = 0; i < open.size(); ++i)
                    for (size_t o = 0; o < ways[i]; ++o) {
                        if (o == base) continue;
                        std::vector<size_t> c(open.size(), base);
                        c[i] = o;
                        choices.push_back(std::move(c));
                    }
            }
        }
        for (const auto& c : choices) {
            DiskState s = start_;
            std::map<size_t, size_t> way;
            for (size_t i = 0; i < open.size(); ++i) way[open[i]] = c[i];
            for (size_t k = 0; k < point; ++k) {
                const auto it = way.find(k);
                // Events that are not undecided are applied whole.
                apply(s, log_[k], it == way.end() ? 0 : it->second);
            }
            ++out_.powerStates;
            std::string how;
            for (size_t i = 0; i < open.size(); ++i)
                if (c[i] != 0)
                    how += "; " + describe(log_[open[i]], inodeNames_) + (c[i] == 1 ? " lost" : " in part");
            check(s, acked, point, "power cut", how);
        }
    }

    void fail(const std::string& what) {
        // Every failure is counted, but only the first five messages are kept.
        ++out_.failureCount;
        if (out_.failures.size() < 5) out_.failures.push_back(what);
    }

    // Runs the game's readers on one state: each table must read as the result of a whole
    // operation, no earlier than the last its copy acknowledged; no journal may stay behind.
    void check(const DiskState& crashed, const std::map<std::string, size_t>& acked, size_t point,
               const std::string& model, const std::string& how) {
        std::string key = crashed.key();
        // The acknowledged versions go into the key as well. The same disk contents can pass under
        // one acknowledgement and fail under a later one.
        for (const auto& [name, v] : acked) key += name + std::to_string(v) + ';';
        if (!seen_.insert(key).second) return;
        ++out_.checked;
        const std::string where = w_.name + ", " + model + " after " + std::to_string(point) + " calls" +
                                  (point ? " (last: " + describe(log_[point - 1], inodeNames_) + ")" : "") + how;
        // A fresh disk, never recording, is installed for the readers. Their opens and lock
        // releases therefore leave the crashed state's log and versions untouched.
        MemoryDisk disk;
        disk.state = crashed;
        const UsingDisk use(&disk);
        for (const auto& [name, size] : w_.tables) {
            const std::string path = kCrashData + name;
            // First the game's own reader, on the state as the crash left it.
            if (name.rfind("Pts", 0) == 0) {
                ScoreBuffers buffers{};
                // Score tables are named "Pts" plus one digit, and that digit is passed to
                // ShowScores. A full list must come back.
                if (ShowScores(kCrashData, name[3] - '0', buffers).size() != kTopTenSize)
                    fail(where + ": the list of " + name + " cannot be read");
            } else if (name == kConfigFileName) {
                ConfigBytes config{};
                if (!readConfigFile(path, config)) fail(where + ": " + name + " cannot be read");
            }
            Bytes got;
            {
                RecordFile table(path, size);
                const int64_t length = table.length();
                if (!table.isOpen() || length < 0) {
                    fail(where + ": " + name + " cannot be opened");
                    continue;
                }
                // Asks for enough whole records, starting at record 1, to cover the length. A
                // 1000-byte table of 64-byte records needs 16. The excess past the length is cut
                // off next.
                if (!table.readBlock(1, (length + size - 1) / size, got)) fail(where + ": " + name + " cannot be read");
                got.resize(static_cast<size_t>(length));
            }
            // Checked after the RecordFile was opened and closed. Whatever it did with a leftover
            // journal has already happened by this point.
            if (disk.state.names.count(RecordFile::journalPath(path)))
                fail(where + ": the journal of " + name + " is still there after it was opened");
            const auto& v = versions_.at(name);
            const auto a = acked.find(name);
            const size_t from = a == acked.end() ? 0 : a->second;
            size_t match = v.size();
            // Takes the first version equal to what was read. No match means a torn or mixed
            // state.
            for (size_t j = 0; j < v.size() && match == v.size(); ++j)
                if (v[j] == got) match = j;
            if (match == v.size())
                fail(where + ": " + name + " (" + std::to_string(got.size()) +
                     " bytes) is not what any whole operation left");
            else if (match < from)
                fail(where + ": " + name + " lost what was acknowledged (it reads as after operation " +
                     std::to_string(match) + ", acknowledged " + std::to_string(from) + ")");
            // A new game plays on whatever is left.
            if (name.rfind("Level", 0) == 0) {
                GridRecord grid;
                // A level table counts as playable when loading succeeds exactly when it yields at
                // least one grid.
                const GridLoad load = loadGridFile(path, grid);
                if (load.ok != (load.count > 0)) fail(where + ": no game can start on " + name);
            }
        }
        // Faults come from the checker's own disk, such as a reader that would have waited for a
        // lock.
        for (const auto& f : disk.faults) fail(where + ": " + f);
    }
};

} // namespace

void PrintTo(const Workload& workload, std::ostream* out) { *out << workload.name; }

Exploration explore(const Workload& workload) {
    Exploration out;
    MemoryDisk disk;
    // The starting files are written before recording is switched on, so they never enter the log.
    for (const auto& [name, bytes] : workload.start) disk.addFile(kCrashData + name, bytes);
    for (const auto& [name, size] : workload.tables) {
        const auto it = workload.start.find(name);
        // Each table's version 0 is its starting contents, or empty when the workload gives it
        // none.
        disk.versions[name] = {it == workload.start.end() ? Bytes{} : it->second};
    }
    // Taken before the workload runs; the explorer replays every crash state from this copy.
    const DiskState start = disk.state;
    {
        const UsingDisk use(&disk);
        disk.recording = true;
        Recording recording(disk);
        workload.run(recording);
        // Recording stops before the disk is uninstalled, so later releases outside the workload
        // add no events.
        disk.recording = false;
    }
    // Faults seen while recording are all listed here, without the five-message cap the explorer
    // applies.
    for (const auto& f : disk.faults) {
        ++out.failureCount;
        out.failures.push_back(workload.name + ", while recording: " + f);
    }
    std::map<int, std::string> names;
    disk.inodeNames(names);
    for (const auto& [path, inode] : start.names) names[inode] = baseName(path);
    for (const auto& e : disk.log) out.log += describe(e, names) + '\n';
    // The explorer gets copies of the log and versions, so the recorded disk can go out of scope
    // afterwards.
    Explorer(workload, start, disk.log, disk.versions, out).run();
    return out;
}

} // namespace vx::test
