#!/usr/bin/env bash
# Checks the format, builds Corvane and runs every test twice: a normal build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

echo "test: checking the format of every C++ file"
git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
  xargs -0 clang-format --dry-run --Werror
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; CI machines often have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi

# Unoptimised builds: they compile in a fraction of the time, and the tests are light. The
# benchmarks are compiled here but measured in an optimised build (README, Benchmarks). No
# debug information in the first build (a quarter of the compile time), line tables in the
# sanitizer build, whose reports name files and lines.
bash scripts/build.sh build-test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0
echo "test: running the tests"
(cd build-test && ctest --output-on-failure -j2)

bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DCORVANE_SANITIZE=ON -DCORVANE_BUILD_BENCH=OFF
echo "test: running the tests under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd build-asan && ctest --output-on-failure -j2)
