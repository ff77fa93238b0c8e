// One measured launch of a windowed program on a private X server without a window manager,
// told by the X server's own events rather than by polling window lists.
//
//   xwatch [-T timeout_s] [-s settle_s] [-r main_title_ere] [-i intro_title_ere] -- program args...
//
// Before the program starts, xwatch asks for SubstructureNotify on the root window, so the
// server reports each top-level window as it is created, mapped and unmapped; each new window
// gets a Damage object at once, so the program's drawing into it is reported as it happens.
// Prints one line of key=value:
//   map_ms    exec to the MapNotify of the first viewable top-level window whose title matches -r
//   paint_ms  exec to the program's first drawing into that window
//   cpu_ms    CPU time of the program (all threads, user + system) from exec to that map
//   rss_kb pss_kb pd_kb  VmRSS, Pss and Private_Dirty settle_s after that map
// and with -i, for the first window whose title matches it (an intro that closes by itself):
//   intro_ms       from its map to its unmap
//   intro_cpu_ms   the program's CPU time over that span
//   intro_frames   drawings into it (damage reports that close a batch)
//   intro_pace_ms  mean time between two drawings, leaving out the longest pause (its sound)
// Ends the program's process group afterwards. Exit 0 when measured, 2 on timeout, 3 when the
// program exited first.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <linux/perf_event.h>
#include <poll.h>
#include <regex.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

long procKb(pid_t pid, const char* file, const char* key) {
    const std::string path = "/proc/" + std::to_string(pid) + "/" + file;
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return -1;
    char line[256];
    long value = -1;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (!std::strncmp(line, key, n)) {
            value = std::atol(line + n);
            break;
        }
    std::fclose(f);
    return value;
}

std::string titleOf(Display* dpy, Window w) {
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False), utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
        data && count)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(dpy, w, &name) && name) title = name;
        if (name) XFree(name);
    }
    return title;
}

bool matches(regex_t* re, const std::string& s) { return !re || regexec(re, s.c_str(), 0, nullptr, 0) == 0; }

int ignoreErrors(Display*, XErrorEvent*) { return 0; } // windows may go while we look at them

volatile pid_t child = 0;
void onSignal(int sig) {
    if (child > 0) kill(-child, SIGKILL);
    _exit(128 + sig);
}

struct Watched {
    Window w;
    unsigned long createSerial; // damage carrying this serial was there before we watched
    double firstPaint = -1, lastPaint = -1, longestGap = 0;
    int frames = 0;
};

} // namespace

int main(int argc, char** argv) {
    double timeoutS = 30, settleS = 1;
    const char* mainRe = nullptr;
    const char* introRe = nullptr;
    int opt;
    while ((opt = getopt(argc, argv, "+T:s:r:i:")) != -1) {
        if (opt == 'T') timeoutS = std::atof(optarg);
        else if (opt == 's') settleS = std::atof(optarg);
        else if (opt == 'r') mainRe = optarg;
        else if (opt == 'i') introRe = optarg;
        else return 1;
    }
    if (optind < argc && !std::strcmp(argv[optind], "--")) ++optind;
    if (optind >= argc) {
        std::fprintf(stderr, "usage: xwatch [-T s] [-s s] [-r ERE] [-i ERE] -- program args...\n");
        return 1;
    }
    regex_t mainRx, introRx;
    if (mainRe && regcomp(&mainRx, mainRe, REG_EXTENDED | REG_NOSUB)) return 1;
    if (introRe && regcomp(&introRx, introRe, REG_EXTENDED | REG_NOSUB)) return 1;

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "xwatch: no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(dpy);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "xwatch: the X server has no Damage extension\n");
        return 1;
    }
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    int go[2];
    if (pipe2(go, O_CLOEXEC)) return 1;
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        setpgid(0, 0);
        close(ConnectionNumber(dpy));
        close(go[1]);
        char b;
        if (read(go[0], &b, 1) != 1) _exit(126);
        execvp(argv[optind], argv + optind);
        std::fprintf(stderr, "xwatch: cannot run %s: %s\n", argv[optind], std::strerror(errno));
        _exit(127);
    }
    setpgid(pid, pid);
    child = pid;
    signal(SIGINT, onSignal);
    signal(SIGTERM, onSignal);

    // Task clock of the program and every thread it starts, counted from its exec.
    perf_event_attr pa{};
    pa.size = sizeof pa;
    pa.type = PERF_TYPE_SOFTWARE;
    pa.config = PERF_COUNT_SW_TASK_CLOCK;
    pa.disabled = 1;
    pa.enable_on_exec = 1;
    pa.inherit = 1;
    const int clockFd = int(syscall(SYS_perf_event_open, &pa, pid, -1, -1, PERF_FLAG_FD_CLOEXEC));
    const auto cpuMs = [&]() -> double {
        uint64_t ns = 0;
        return clockFd >= 0 && read(clockFd, &ns, sizeof ns) == sizeof ns ? double(ns) / 1e6 : -1;
    };

    const double t0 = nowMs();
    if (write(go[1], "x", 1) != 1) return 1;
    close(go[1]);

    std::vector<Watched> windows;
    Window mainWin = 0, introWin = 0;
    double mapAt = -1, cpuAtMap = -1, introMapAt = -1, introEndAt = -1, introCpu0 = -1, introCpu1 = -1;
    long rss = -1, pss = -1, pd = -1;
    bool memoryRead = false, exited = false;
    const double deadline = t0 + timeoutS * 1e3;
    int status = 0;

    const auto watched = [&](Window w) -> Watched* {
        for (auto& x : windows)
            if (x.w == w) return &x;
        return nullptr;
    };
    // A mapped top-level window: the main window, the intro, or neither (yet: its title may come later).
    const auto consider = [&](Window w, double t) {
        XWindowAttributes wa;
        if (!XGetWindowAttributes(dpy, w, &wa) || wa.map_state != IsViewable) return;
        const std::string title = titleOf(dpy, w);
        if (!mainWin && w != introWin && matches(mainRe ? &mainRx : nullptr, title)) {
            mainWin = w;
            mapAt = t;
            cpuAtMap = cpuMs();
        } else if (introRe && !introWin && w != mainWin && matches(&introRx, title)) {
            introWin = w;
            introMapAt = t;
            introCpu0 = cpuMs();
        } else {
            XSelectInput(dpy, w, PropertyChangeMask);
        }
    };

    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            const double t = nowMs();
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == root && !ev.xcreatewindow.override_redirect) {
                XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportRawRectangles);
                windows.push_back({ev.xcreatewindow.window, NextRequest(dpy) - 1});
                XNoOp(dpy); // later events carry a later serial than the DamageCreate
            } else if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect) {
                consider(ev.xmap.window, t);
            } else if (ev.type == PropertyNotify && (!mainWin || (introRe && !introWin))) {
                consider(ev.xproperty.window, t);
            } else if ((ev.type == UnmapNotify && ev.xunmap.window == introWin) ||
                       (ev.type == DestroyNotify && ev.xdestroywindow.window == introWin)) {
                if (introWin && introEndAt < 0) {
                    introEndAt = t;
                    introCpu1 = cpuMs();
                }
            } else if (ev.type == damageEvent + XDamageNotify) {
                const auto* de = reinterpret_cast<XDamageNotifyEvent*>(&ev);
                Watched* x = watched(de->drawable);
                if (x && ev.xany.serial != x->createSerial) {
                    if (x->firstPaint < 0) x->firstPaint = t;
                    if (!de->more) {
                        ++x->frames;
                        if (x->lastPaint >= 0 && t - x->lastPaint > x->longestGap) x->longestGap = t - x->lastPaint;
                        x->lastPaint = t;
                    }
                }
            }
        }
        const double t = nowMs();
        if (mainWin && !memoryRead && t >= mapAt + settleS * 1e3) {
            rss = procKb(pid, "status", "VmRSS:");
            pss = procKb(pid, "smaps_rollup", "Pss:");
            pd = procKb(pid, "smaps_rollup", "Private_Dirty:");
            memoryRead = true;
        }
        const Watched* m = mainWin ? watched(mainWin) : nullptr;
        const bool painted = m && m->firstPaint >= 0;
        if (memoryRead && (painted || t > mapAt + settleS * 1e3) && (!introRe || introEndAt >= 0)) break;
        if (t > deadline) break;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, 20);
    }
    if (!exited) {
        kill(-pid, SIGTERM);
        for (int i = 0; i < 100 && !exited; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid) exited = true;
            else usleep(20000);
        }
        if (!exited) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    if (!mainWin || !memoryRead || (introRe && introEndAt < 0)) {
        std::fprintf(stderr, "xwatch: %s\n", !mainWin ? "no main window" : "the measured windows did not finish");
        return exited && !mainWin ? 3 : 2;
    }
    const Watched* m = watched(mainWin);
    std::printf("map_ms=%.1f paint_ms=", mapAt - t0);
    if (m && m->firstPaint >= 0) std::printf("%.1f", m->firstPaint - t0);
    else std::printf("-");
    std::printf(" cpu_ms=%.1f rss_kb=%ld pss_kb=%ld pd_kb=%ld", cpuAtMap, rss, pss, pd);
    if (introRe) {
        const Watched* i = watched(introWin);
        std::printf(" intro_ms=%.1f intro_cpu_ms=%.1f intro_frames=%d intro_pace_ms=", introEndAt - introMapAt,
                    introCpu1 - introCpu0, i ? i->frames : -1);
        if (i && i->frames > 2) std::printf("%.2f", (i->lastPaint - i->firstPaint - i->longestGap) / (i->frames - 2));
        else std::printf("-");
    }
    std::printf("\n");
    return 0;
}
