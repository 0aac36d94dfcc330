# shellcheck shell=bash
# The core and its tests, built for Windows and run under Wine: the C++ standard library is all
# they use, so they prove the cross compiler, GoogleTest and Wine before Qt comes in.
# Sourced by scripts/windows.sh.

windows_core_build=build-windows-core

check_core() {
  build_googletest
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # gtest_discover_tests lists the tests by running the program under Wine while building.
  wine_environment
  local log=$windows_core_build/build.log
  mkdir -p "$windows_core_build"
  logged "$log" cmake -S . -B "$windows_core_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_PREFIX_PATH="$googletest_prefix" -DCORVANE_CORE_ONLY=ON "${launcher[@]}" ||
    fail "configuring the core's build for Windows failed"
  step core-compile logged "$log" ninja -C "$windows_core_build" -j2 corvane_core_tests ||
    fail "compiling the core's tests for Windows failed"
  # One Wine process for the whole program; ctest would start one for each test.
  local program=$windows_core_build/tests/corvane_core_tests.exe
  say "running $program under Wine"
  step core-run timeout 1200 wine "$program" --gtest_brief=1 ||
    fail "the core's tests failed under Wine"
  wineserver -w
}
