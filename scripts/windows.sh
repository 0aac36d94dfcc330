#!/usr/bin/env bash
# Builds Corvane for 64-bit Windows on Debian 12 with MinGW-w64 and checks it under Wine.
# Run as root or as a user who may use sudo: it installs the Debian packages it needs. Qt,
# yaml-cpp and GoogleTest are built for Windows from Debian's source packages into a cache
# folder outside the checkout, CORVANE_WINDOWS_CACHE (default ~/.cache/corvane-windows),
# which later runs reuse. Each step prints its time.
#   scripts/windows.sh [STEP...]
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source-path=SCRIPTDIR/..
source scripts/windows/common.sh
source scripts/windows/packages.sh
source scripts/windows/sources.sh
source scripts/windows/wine.sh
source scripts/windows/qt.sh
source scripts/windows/libraries.sh
source scripts/windows/core.sh
source scripts/windows/qt_smoke.sh

# The steps in order: the quick check of the toolchain on the core before the long Qt build.
# Arguments name the steps to run (each builds what it needs first, or reuses it); without
# arguments all run.
all_steps=(packages googletest core-tests yaml-cpp qt qt-svg qt-smoke)
steps=("$@")
[ $# -gt 0 ] || steps=("${all_steps[@]}")

TIMEFORMAT="windows: all steps took %0R s (processor %0U s user, %0S s system)"
time for name in "${steps[@]}"; do
  case $name in
    packages) step packages install_packages ;;
    googletest) step GoogleTest build_googletest ;;
    core-tests) step core-tests check_core ;;
    yaml-cpp) step yaml-cpp build_yaml_cpp ;;
    qt) step Qt build_qt ;;
    qt-svg) step Qt-Svg build_qt_svg ;;
    qt-smoke) step Qt-smoke check_qt_smoke ;;
    *) fail "no step $name; the steps are: ${all_steps[*]}" ;;
  esac
done
