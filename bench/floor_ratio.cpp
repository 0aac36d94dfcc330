/*
 * Holds, in static lists, the ratios, paired-run ratios, closing notes and tear-down steps that
 * benchmark files register before RunWithRatios is called. RunWithRatios runs the benchmarks
 * through a reporter that remembers each run's time. Each registered ratio is then taken from the
 * median of the pairs RecordPair stored under its name or, lacking pairs, from the reporter's time
 * of "<name>" over "<name>/floor", and is printed against its target. The status becomes 1 when
 * any ratio exceeds its target. Closing notes are printed next, then the tear-down steps run, and
 * only then is the library shut down.
 */
#include "floor_ratio.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <unistd.h>

namespace corvane::bench {

namespace {

struct Ratio {
    std::string name;
    double target;
    std::string floor;
    Clock clock;
};

struct Times {
    double real = 0;
    double cpu = 0;
};

// A function-local static is built on first use, so a registration from another file's static
// initialiser finds the vector ready whatever order the files are initialised in.
std::vector<Ratio>& Ratios() {
    static std::vector<Ratio> ratios;
    return ratios;
}

std::vector<std::function<std::string()>>& ClosingNotes() {
    static std::vector<std::function<std::string()>> notes;
    return notes;
}

// Remembers the time per iteration of every run while the console shows them as usual. A run
// is known by its registered name, without the suffixes for iterations, repetitions or manual
// time; with repetitions, an aggregate adds "_median" and the like.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Uses the library's default options on a terminal, and tabular output when stdout is piped or
    // redirected.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            std::string name = run.run_name.function_name;
            if (!run.aggregate_name.empty()) {
                name += "_" + run.aggregate_name;
            }
            if (!run.error_occurred) {
                // A run that ended in an error is not stored, so its ratio finds no time and is
                // left unprinted.
                times[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median of repeated runs where there are repetitions, the single run else.
    std::optional<double> Time(const std::string& name, Clock clock) const {
        // With repetitions, "ImportMoodleXml/2000_median" is found before the plain name; without
        // them only the plain name exists.
        for (const std::string& key : {name + "_median", name}) {
            if (const auto found = times.find(key); found != times.end()) {
                return clock == Clock::Cpu ? found->second.cpu : found->second.real;
            }
        }
        return std::nullopt;
    }

    std::map<std::string, Times> times;
};

std::map<std::string, std::vector<double>>& PairRatios() {
    static std::map<std::string, std::vector<double>> pairs;
    return pairs;
}

std::vector<std::function<void()>>& TearDowns() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

} // namespace

void AddFloorRatio(const std::string& name, double target, const std::string& floor, Clock clock) {
    Ratios().push_back({name, target, floor, clock});
}

void AddClosingNote(std::function<std::string()> line) {
    ClosingNotes().push_back(std::move(line));
}

void RecordPair(const std::string& name, double measured, double floor) {
    // A floor of zero or below is dropped, so no pair divides by zero; a name left with no pairs
    // falls back to the reporter's times.
    if (floor > 0) {
        PairRatios()[name].push_back(measured / floor);
    }
}

void AddTearDown(std::function<void()> step) {
    TearDowns().push_back(std::move(step));
}

int RunWithRatios(int argc, char** argv, const std::vector<std::string>& defaults) {
    // The defaults go first: a flag given on the command line comes later and wins.
    std::vector<char*> arguments(argv, argv + argc);
    // The defaults are copied so that data() yields writable char* that stay alive until this
    // function returns.
    std::vector<std::string> owned = defaults;
    // The defaults go right after argv[0], so {"bench", "--x"} with defaults {"--d"} becomes
    // {"bench", "--d", "--x"}; with argc 0 they start the list.
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), owned.size(), nullptr);
    for (std::size_t i = 0; i < owned.size(); ++i) {
        arguments[i + (argc > 0 ? 1 : 0)] = owned[i].data();
    }
    // The count leaves out the terminating null pushed next.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    // Any flag the library did not consume ends the program with 2 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int status = 0;
    for (const Ratio& ratio : Ratios()) {
        double value = 0;
        std::string how;
        // Recorded pairs take precedence over the two benchmarks' reported times.
        if (const auto pairs = PairRatios().find(ratio.name); pairs != PairRatios().end()) {
            value = Median(pairs->second);
            how = (ratio.clock == Clock::Cpu ? " in CPU time" : "") + std::string(", median of ") +
                  std::to_string(pairs->second.size()) + " paired runs";
        } else {
            const auto measured = reporter.Time(ratio.name, ratio.clock);
            const auto floor = reporter.Time(ratio.name + "/floor", ratio.clock);
            if (!measured || !floor) {
                continue; // filtered out of this run
            }
            value = *measured / *floor;
            how = ratio.clock == Clock::Cpu ? " in CPU time" : "";
        }
        // For example, 0.30 ms over 0.12 ms prints 2.50x and misses a 2.0x target; a value equal
        // to the target counts as ok.
        std::printf("%s: %.2fx %s%s (target %.1fx) %s\n", ratio.name.c_str(), value,
                    ratio.floor.c_str(), how.c_str(), ratio.target,
                    value <= ratio.target ? "ok" : "MISSED");
        if (value > ratio.target) {
            status = 1;
        }
    }
    // Notes are evaluated only now, after every benchmark has run, so they read what the
    // benchmarks collected.
    for (const auto& note : ClosingNotes()) {
        if (const std::string line = note(); !line.empty()) {
            std::printf("%s\n", line.c_str());
        }
    }
    // Runs before Shutdown and while main's objects still exist.
    for (const auto& step : TearDowns()) {
        step();
    }
    benchmark::Shutdown();
    return status;
}

// Takes a copy because nth_element reorders it. With an even count the upper middle value wins:
// {1, 4, 2, 3} picks index 2 of the order 1, 2, 3, 4, giving 3 rather than 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::size_t ReadFilesOnce(const std::vector<std::filesystem::path>& files) {
    std::size_t total = 0;
    // One 64 KiB buffer serves every file; the byte total is returned for the caller to consume.
    std::vector<char> buffer(1 << 16);
    for (const auto& file : files) {
        std::FILE* in = std::fopen(file.c_str(), "rb");
        // A file that cannot be opened is skipped and adds nothing to the total.
        if (!in) {
            continue;
        }
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
            total += got;
        }
        std::fclose(in);
    }
    return total;
}

long ProcStatusKb(int pid, const std::string& field) {
    const std::string path =
        pid == 0 ? std::string("/proc/self/status") : "/proc/" + std::to_string(pid) + "/status";
    std::ifstream status(path);
    std::string line;
    const std::string key = field + ":";
    while (std::getline(status, line)) {
        // The key includes the colon, so "VmRSS" does not match a longer field name; strtol skips
        // the spaces before the number and stops at " kB".
        if (line.compare(0, key.size(), key) == 0) {
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
        }
    }
    return 0;
}

} // namespace corvane::bench
