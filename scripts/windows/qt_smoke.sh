# shellcheck shell=bash
# The Qt smoke program (scripts/windows/smoke) built against the Windows build of Qt and run
# under Wine: on a private X server with the Windows platform plugin, then off screen.
# Sourced by scripts/windows.sh.

windows_smoke_build=build-windows-smoke

check_qt_smoke() {
  build_qt
  wine_environment
  local log=$windows_smoke_build/build.log
  mkdir -p "$windows_smoke_build"
  if ! logged "$log" cmake -S scripts/windows/smoke -B "$windows_smoke_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt_prefix" -DQT_HOST_PATH=/usr ||
    ! logged "$log" ninja -C "$windows_smoke_build"; then
    fail "building the Qt smoke program failed"
  fi
  # Qt finds its plugins beside its DLLs, in the folder of the cache entry.
  wine_environment "$qt_prefix/bin"
  local program=$windows_smoke_build/qt_smoke.exe
  say "Qt under Wine on an X server:"
  # Wine's own processes leave before the X server does.
  xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" bash -c \
    'timeout 120 wine "$1" "$2"; status=$?; wineserver -w; exit $status' \
    smoke "$program" "$windows_smoke_build/window-x11.png" ||
    fail "the Qt smoke program failed with the Windows platform plugin"
  say "Qt under Wine off screen:"
  DISPLAY= WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR=$(wine_path_list "$wine_fonts") \
    timeout 120 wine "$program" "$windows_smoke_build/window-offscreen.png" ||
    fail "the Qt smoke program failed with the offscreen platform plugin"
  wineserver -w
}
