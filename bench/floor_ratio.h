#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corvane::bench {

// Which time a ratio compares: wall-clock time, or the CPU time of the process (for work that
// runs entirely on this machine's CPU, steadier on a machine other programs share).
enum class Clock { Real, Cpu };

// Registers a pair "<name>" / "<name>/floor": after the run, the time of the first over the
// second is printed with whether it is within target. `floor` says what the floor is.
void AddFloorRatio(const std::string& name, double target,
                   const std::string& floor = "the I/O floor", Clock clock = Clock::Real);

// One start of a paired measurement: the program measured and its floor, run back to back so
// that both meet the same load. A ratio registered with AddFloorRatio whose name has pairs is
// printed as the median of the pairs' ratios instead of a ratio of two benchmarks' times.
void RecordPair(const std::string& name, double measured, double floor);

// A line printed after the ratios, made once the benchmarks have run (what a benchmark
// measured besides time: memory); an empty line is left out.
void AddClosingNote(std::function<std::string()> line);

// Called after the closing notes, while main's objects (the application) are still alive:
// for what a benchmark keeps between runs.
void AddTearDown(std::function<void()> step);

// Runs the benchmarks of this program and prints the ratios; 1 when a ratio missed its
// target. `defaults` are flags used unless the command line gives them.
int RunWithRatios(int argc, char** argv, const std::vector<std::string>& defaults = {});

// The median of the values; 0 for none.
double Median(std::vector<double> values);

// The I/O floor: each file read once, whole, with plain reads.
std::size_t ReadFilesOnce(const std::vector<std::filesystem::path>& files);

// A field of /proc/<pid>/status in kB (VmRSS, VmHWM ...); 0 when it cannot be read. pid 0 is
// this process.
long ProcStatusKb(int pid, const std::string& field);

} // namespace corvane::bench
