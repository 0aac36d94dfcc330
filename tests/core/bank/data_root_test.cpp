/*
 * Checks that DataRoot::Native drops the "C:\Corvane" start of a bank's Windows-form path and puts
 * the rest under the root it was made with.
 */
#include "core/bank/data_root.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(DataRoot, MapsTheWindowsFormOntoTheNativeRoot) {
    const DataRoot root(std::filesystem::path("bank"));
#ifdef _WIN32
    // On Windows the backslashes already separate parts and stay as written. Elsewhere each
    // becomes a '/', and blanks inside names are kept.
    EXPECT_EQ(root.Native("C:\\Corvane\\Refs\\SRef\\Q1\\Area.txt"),
              std::filesystem::path("bank") / "Refs\\SRef\\Q1\\Area.txt");
#else
    EXPECT_EQ(root.Native("C:\\Corvane\\Refs\\SRef\\Q1\\Area.txt"),
              std::filesystem::path("bank/Refs/SRef/Q1/Area.txt"));
    EXPECT_EQ(root.Native("C:\\Corvane\\TestSets\\My Area\\A TestSet\\TestData.txt"),
              std::filesystem::path("bank/TestSets/My Area/A TestSet/TestData.txt"));
#endif
}

} // namespace
} // namespace corvane
