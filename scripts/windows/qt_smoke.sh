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
  xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    wine "$program" "$windows_smoke_build/window.png" ||
    fail "the Qt smoke program failed with the Windows platform plugin"
  wineserver -w
  say "Qt under Wine off screen:"
  QT_QPA_PLATFORM=offscreen wine "$program" ||
    fail "the Qt smoke program failed with the offscreen platform plugin"
  wineserver -w
}
