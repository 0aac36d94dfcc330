/*
 * Runs the registered benchmarks while remembering each run's time, then checks every ratio
 * registered through AddFloorRatio: the benchmark's time divided by the time of the benchmark with
 * the same name and "/floor" appended. Each ratio is printed against its target, and the process
 * exits with 1 when any target is missed.
 */
#include "floor_ratio.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace corvane::bench {

namespace {

struct Ratio {
    std::string name;
    double target;
};

// A function-local static, so registrations made from other files' static initializers find the
// list already built.
std::vector<Ratio>& Ratios() {
    static std::vector<Ratio> ratios;
    return ratios;
}

// Remembers the time per iteration of every run while the console shows them as usual.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Keyed by name, so a later run with the same name replaces the earlier time.
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

void AddFloorRatio(const std::string& name, double target) {
    Ratios().push_back({name, target});
}

std::size_t ReadFilesOnce(const std::vector<std::filesystem::path>& files) {
    std::size_t total = 0;
    // Bytes are counted in 64 KiB reads; a file that cannot be opened is skipped and adds nothing.
    std::vector<char> buffer(1 << 16);
    for (const auto& file : files) {
        std::FILE* in = std::fopen(file.c_str(), "rb");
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

} // namespace corvane::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    corvane::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int status = 0;
    for (const auto& ratio : corvane::bench::Ratios()) {
        const auto measured = reporter.times.find(ratio.name);
        const auto floor = reporter.times.find(ratio.name + "/floor");
        if (measured == reporter.times.end() || floor == reporter.times.end()) {
            continue; // filtered out of this run
        }
        // For example, 15 ms against a 10 ms floor gives 1.50x, which meets a target of 1.5.
        const double value = measured->second / floor->second;
        std::printf("%s: %.2fx the I/O floor (target %.1fx) %s\n", ratio.name.c_str(), value,
                    ratio.target, value <= ratio.target ? "ok" : "MISSED");
        if (value > ratio.target) {
            status = 1;
        }
    }
    benchmark::Shutdown();
    return status;
}
