#include "floor_ratio.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

// The time from starting a program to its window being mapped on a private X server (Xvfb, no
// window manager), and its resident memory once it has painted and gone idle: Corvane on the
// sample bank until the test selection is mapped, beside a bare Qt dialog built by the project
// (bare_test_selection.cpp), on a screen of 1280x1024 and on one of 3840x2160 (where a window
// as large as the screen costs most). The mapping is seen as the server reports it (MapNotify on
// the root window), not guessed by polling; the memory is VmRSS of /proc/<pid>/status once the
// program's CPU time has stopped growing after the mapping (it has painted what the mapping
// exposed and waits for input).
// Both programs meet their first accessibility event (a label's or a line edit's text) before
// their window is shown, and so both start Qt's accessibility bridge, which asks the session
// bus, before they are mapped.
namespace corvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPairs = 100;
constexpr auto kMapTimeout = std::chrono::seconds(30);
// Idle: no CPU time for this long; waited for at most kIdleTimeout.
constexpr auto kIdleQuiet = std::chrono::milliseconds(300);
constexpr auto kIdleTimeout = std::chrono::seconds(10);
constexpr auto kIdlePoll = std::chrono::milliseconds(20);

// The screens measured: the size of a usual desk's screen, and a 4K one.
constexpr std::array<const char*, 2> kScreens = {"1280x1024", "3840x2160"};

// A temporary folder, removed again.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvane-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("no temporary folder");
        }
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& env) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        return -1;
    }
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

std::vector<std::string> PathOnly() {
    const char* path = std::getenv("PATH");
    return {"PATH=" + std::string(path ? path : "/usr/bin:/bin")};
}

// A helper process (the X server, the bus) that says on a descriptor it is given when it is
// ready (its display, its address): the arguments come from `command(descriptor)`. Stopped
// with the object.
class Helper {
public:
    explicit Helper(const std::function<std::vector<std::string>(int)>& command) {
        int fds[2];
        if (pipe(fds) != 0) {
            throw std::runtime_error("no pipe");
        }
        const std::vector<std::string> arguments = command(fds[1]);
        pid_ = Spawn(arguments, PathOnly());
        close(fds[1]);
        char c = 0;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
            said += c;
        }
        close(fds[0]);
        if (pid_ < 0 || said.empty()) {
            Stop();
            throw std::runtime_error(arguments.front() +
                                     " could not be started (is it installed?)");
        }
    }
    ~Helper() { Stop(); }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    std::string said;

private:
    void Stop() {
        if (pid_ > 0) {
            bench::Stop(pid_);
            pid_ = -1;
        }
    }

    pid_t pid_ = -1;
};

// A session bus of the benchmark's own, as a desktop has one: the programs' accessibility
// bridge talks to it at start-up, and without one libdbus would launch one per display.
Helper SessionBus() {
    return Helper([](int fd) {
        return std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                        "--print-address=" + std::to_string(fd)};
    });
}

// A private X server on a free display, and a connection that hears every top-level window
// of it being mapped.
class PrivateDisplay {
public:
    // -displayfd: the server picks a free display and writes its number when ready.
    explicit PrivateDisplay(const std::string& size)
        : server_([&size](int fd) {
              return std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fd), "-screen",
                                              "0",    size + "x24", "-nolisten",        "tcp"};
          }),
          name(":" + server_.said), connection_(xcb_connect(name.c_str(), nullptr)) {
        if (xcb_connection_has_error(connection_)) {
            xcb_disconnect(connection_);
            throw std::runtime_error("cannot connect to Xvfb on " + name);
        }
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
        netWmName_ = Atom("_NET_WM_NAME");
        xcb_flush(connection_);
    }

    ~PrivateDisplay() { xcb_disconnect(connection_); }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // Waits until a window titled `title` is mapped; when it was, or nothing if not in time.
    // Every window mapped meanwhile is remembered for WaitUntilGone.
    std::optional<Clock::time_point> WaitForMapped(const std::string& title) {
        std::optional<Clock::time_point> seen;
        Wait([&](const xcb_generic_event_t* event, Clock::time_point at) {
            if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) {
                return false;
            }
            const xcb_window_t window =
                reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
            mapped_.push_back(window);
            if (Title(window) == title) {
                seen = at;
            }
            return seen.has_value();
        });
        return seen;
    }

    // Waits until the windows mapped since the last call are destroyed: the server has let go
    // of a program that was stopped, and the next start does not meet its clearing up.
    void WaitUntilGone() {
        Wait([&](const xcb_generic_event_t* event, Clock::time_point) {
            if ((event->response_type & 0x7F) == XCB_DESTROY_NOTIFY) {
                std::erase(mapped_,
                           reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            }
            return mapped_.empty();
        });
        mapped_.clear();
    }

private:
    Helper server_;

public:
    std::string name;

private:
    // Hands every event to `done` until it says so or the time is up.
    template <class Done> void Wait(Done done) {
        const Clock::time_point deadline = Clock::now() + kMapTimeout;
        const int fd = xcb_get_file_descriptor(connection_);
        while (Clock::now() < deadline && !xcb_connection_has_error(connection_)) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool finished = done(event, Clock::now());
                std::free(event);
                if (finished) {
                    return;
                }
            }
            pollfd readable{fd, POLLIN, 0};
            poll(&readable, 1, 100);
        }
    }

    xcb_atom_t Atom(const char* atomName) {
        const auto cookie =
            xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(atomName)), atomName);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

    std::string Title(xcb_window_t window) {
        for (const xcb_atom_t property : {netWmName_, static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME)}) {
            const auto cookie = xcb_get_property(connection_, 0, window, property,
                                                 XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
            xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
            std::string title;
            if (reply) {
                title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                             static_cast<std::size_t>(xcb_get_property_value_length(reply)));
                std::free(reply);
            }
            if (!title.empty()) {
                return title;
            }
        }
        return {};
    }

    xcb_connection_t* connection_ = nullptr;
    std::vector<xcb_window_t> mapped_;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
};

// The display and a home of the programs' own: they find no settings of this machine's user
// and leave none behind.
struct StartupBench {
    explicit StartupBench(const std::string& screen) : display(screen) {
        for (char** entry = environ; *entry; ++entry) {
            const std::string variable = *entry;
            const std::string key = variable.substr(0, variable.find('='));
            if (key != "DISPLAY" && key != "WAYLAND_DISPLAY" && key != "HOME" &&
                key != "DBUS_SESSION_BUS_ADDRESS" && key.rfind("XDG_", 0) != 0 &&
                key.rfind("QT_", 0) != 0) {
                env.push_back(variable);
            }
        }
        const std::filesystem::path runtime = home.path / "runtime";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        env.push_back("DISPLAY=" + display.name);
        env.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus.said);
        env.push_back("HOME=" + home.path.string());
        env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        env.push_back("XDG_CONFIG_HOME=" + (home.path / "config").string());
        env.push_back("XDG_CACHE_HOME=" + (home.path / "cache").string());
        env.push_back("XDG_DATA_HOME=" + (home.path / "data").string());
    }

    TempFolder home;
    PrivateDisplay display;
    Helper bus = SessionBus();
    std::vector<std::string> env;
};

std::map<std::string, std::unique_ptr<StartupBench>> startups;

StartupBench& Startup(const std::string& screen) {
    std::unique_ptr<StartupBench>& startup = startups[screen];
    if (!startup) {
        startup = std::make_unique<StartupBench>(screen);
    }
    return *startup;
}

struct Program {
    std::vector<std::string> command;
    std::string title; // of the window whose mapping ends the start
};

const Program kCorvane{{CORVANE_EXE, "--data-root", CORVANE_SAMPLE_BANK}, "Test Selection"};
const Program kBareTestSelection{{BARE_TEST_SELECTION_EXE}, "Bare Test Selection"};

struct Start {
    double seconds = 0;
    long residentKb = 0;
    double cpuSeconds = 0;
};

// The CPU time all threads of a process have run so far (/proc/<pid>/task/*/schedstat).
double CpuSeconds(pid_t pid) {
    double total = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) {
            total += nanoseconds / 1e9;
        }
    }
    return total;
}

// Waits until the process has used no CPU time for kIdleQuiet (or kIdleTimeout has passed).
void WaitUntilIdle(pid_t pid) {
    const Clock::time_point deadline = Clock::now() + kIdleTimeout;
    double cpu = CpuSeconds(pid);
    Clock::time_point quietSince = Clock::now();
    while (Clock::now() < deadline && Clock::now() - quietSince < kIdleQuiet) {
        std::this_thread::sleep_for(kIdlePoll);
        const double now = CpuSeconds(pid);
        if (now != cpu) {
            cpu = now;
            quietSince = Clock::now();
        }
    }
}

// Starts the program and stops it again once its window is mapped, painted and the program
// idle; nothing when it could not be started or mapped no window of that title in time.
std::optional<Start> StartOnce(StartupBench& bench, const Program& program) {
    const Clock::time_point started = Clock::now();
    const pid_t pid = Spawn(program.command, bench.env);
    if (pid < 0) {
        return std::nullopt;
    }
    const std::optional<Clock::time_point> mapped = bench.display.WaitForMapped(program.title);
    const double cpu = CpuSeconds(pid);
    if (mapped) {
        WaitUntilIdle(pid);
    }
    const long kb = ProcStatusKb(pid, "VmRSS");
    Stop(pid);
    bench.display.WaitUntilGone();
    if (!mapped) {
        return std::nullopt;
    }
    return Start{std::chrono::duration<double>(*mapped - started).count(), kb, cpu};
}

struct Measured {
    std::vector<double> corvaneMb;
    std::vector<double> bareMb;
    std::vector<double> bareSeconds;
    std::vector<double>
        cpuRatios; // CPU time until mapped, Corvane's over the bare test selection's
};
std::map<std::string, Measured> measured;

std::string BenchName(const std::string& screen) {
    return "Startup/" + screen;
}
std::string MemoryName(const std::string& screen) {
    return BenchName(screen) + "/memory";
}

// Each iteration starts both programs back to back, in turn first, so that both meet the same
// load of a shared machine; the time reported is Corvane's, the bare test selection's is a counter,
// and the ratios (time and memory) are the medians of the pairs' ratios.
void CorvaneStartup(benchmark::State& state, const std::string& screen) {
    StartupBench* bench = nullptr;
    try {
        bench = &Startup(screen);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    Measured& sizes = measured[screen];
    bool corvaneFirst = false;
    for (auto _ : state) {
        corvaneFirst = !corvaneFirst;
        std::optional<Start> corvane;
        std::optional<Start> bare;
        if (corvaneFirst) {
            corvane = StartOnce(*bench, kCorvane);
            bare = StartOnce(*bench, kBareTestSelection);
        } else {
            bare = StartOnce(*bench, kBareTestSelection);
            corvane = StartOnce(*bench, kCorvane);
        }
        if (!corvane || !bare) {
            state.SkipWithError(!corvane ? "corvane mapped no \"Test Selection\" window"
                                         : "the bare test selection mapped no window");
            break;
        }
        state.SetIterationTime(corvane->seconds);
        RecordPair(BenchName(screen), corvane->seconds, bare->seconds);
        RecordPair(MemoryName(screen), static_cast<double>(corvane->residentKb),
                   static_cast<double>(bare->residentKb));
        sizes.corvaneMb.push_back(static_cast<double>(corvane->residentKb) / 1024.0);
        sizes.bareMb.push_back(static_cast<double>(bare->residentKb) / 1024.0);
        sizes.bareSeconds.push_back(bare->seconds);
        if (bare->cpuSeconds > 0) {
            sizes.cpuRatios.push_back(corvane->cpuSeconds / bare->cpuSeconds);
        }
    }
    state.counters["bare_ms"] = Median(sizes.bareSeconds) * 1000.0;
    state.counters["rss_MB"] = Median(sizes.corvaneMb);
    state.counters["bare_rss_MB"] = Median(sizes.bareMb);
    // One screen's server at a time.
    startups.erase(screen);
}

const bool registered = [] {
    for (const char* screenName : kScreens) {
        const std::string screen = screenName;
        benchmark::RegisterBenchmark(
            BenchName(screen).c_str(),
            [screen](benchmark::State& state) { CorvaneStartup(state, screen); })
            ->UseManualTime()
            ->Iterations(kPairs)
            ->Unit(benchmark::kMillisecond);
        AddFloorRatio(BenchName(screen), 1.2, "the bare test selection");
        AddFloorRatio(MemoryName(screen), 1.2, "the bare test selection's resident memory");
        AddClosingNote([screen] {
            const Measured& sizes = measured[screen];
            if (sizes.corvaneMb.empty()) {
                return std::string();
            }
            const double corvane = Median(sizes.corvaneMb);
            const double bare = Median(sizes.bareMb);
            char line[400];
            std::snprintf(
                line, sizeof line,
                "%s: resident memory once painted and idle (median): corvane %.1f MB, "
                "bare test selection %.1f MB\n"
                "%s: CPU time until the window is mapped: %.2fx the bare test selection's "
                "(median of the pairs, for reference)",
                screen.c_str(), corvane, bare, screen.c_str(), Median(sizes.cpuRatios));
            return std::string(line);
        });
    }
    AddTearDown([] { startups.clear(); });
    return true;
}();

} // namespace
} // namespace corvane::bench

int main(int argc, char** argv) {
    return corvane::bench::RunWithRatios(argc, argv);
}
