#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::bench {

// Registers a pair "<name>" / "<name>/floor": after the run, main prints the time of the
// first over the second and whether it is within target.
void AddFloorRatio(const std::string& name, double target);

// The I/O floor: each file read once, whole, with plain reads.
std::size_t ReadFilesOnce(const std::vector<std::filesystem::path>& files);

} // namespace corvane::bench
