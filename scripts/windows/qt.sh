# shellcheck shell=bash
# Qt for Windows, built from the source of the very Qt that Debian ships, with Debian's Qt as
# the host Qt whose moc, rcc and uic the build runs. Only what Corvane and its tests use: Core,
# Gui, Widgets, PrintSupport and Test as DLLs, the Windows and offscreen platform plugins, the
# JPEG image plugin and the Windows Vista style. Sourced by scripts/windows.sh.

windows_qt_patches=packaging/windows/qt-patches

qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  # -Os: smaller DLLs, and about a sixth less compiling than the -O3 that Qt's release build
  # gives Core and Gui.
  -DFEATURE_optimize_size=ON
  -DBUILD_SHARED_LIBS=ON
  # No debugging information: it would only cost compiling and linking time.
  -DCMAKE_C_FLAGS=-g0
  -DCMAKE_CXX_FLAGS=-g0
  # Nor symbol tables in the DLLs: they would about double their size.
  -DCMAKE_SHARED_LINKER_FLAGS=-s
  -DCMAKE_MODULE_LINKER_FLAGS=-s
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  # Modules and plugins nobody here uses, and parts that Debian's source lacks (zstd) or that
  # MinGW cannot link (Direct2D).
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DINPUT_opengl=no
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_direct2d=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF
  -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF
  # Everything else Qt needs comes from its own bundled copies.
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF
)

# What Qt's build is made of: the versions, the options and the patches.
qt_key() {
  echo "qt6-base $(installed_source_version qt6-base-dev)"
  common_key
  printf '%s\n' "${qt_options[@]}"
  # shellcheck disable=SC2046
  file_hashes $(qt_patches)
}

# The patches to Qt's source, in the order they apply.
qt_patches() {
  find "$windows_qt_patches" -name '*.patch' | sort
}

build_qt() {
  local key entry version
  version=$(installed_source_version qt6-base-dev)
  key=$(qt_key)
  entry=$(printf '%s' "$key" | cache_entry qt "$version")
  qt_prefix=$entry
  if entry_complete "$entry"; then
    say "Qt is built: $entry"
    return
  fi
  local build=$windows_cache/build/qt staging=$windows_cache/staging/qt
  # A build of the same key that stopped half way goes on where it stopped.
  if [ "$(cat "$build/key" 2>/dev/null)" != "$key" ]; then
    local source
    source=$(source_package qt6-base "$version")
    rm -rf "$build"
    mkdir -p "$build"
    # The build patches a copy of the source; the unpacked source stays as Debian made it.
    cp -a "$source" "$build/src"
    local patch
    for patch in $(qt_patches); do
      patch -d "$build/src" -p1 --quiet --forward <"$patch" || fail "could not apply $patch"
    done
    local multiarch
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    step Qt-configure logged "$build/configure.log" nice -n 10 cmake -S "$build/src" \
      -B "$build/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
      -DCMAKE_INSTALL_PREFIX="$entry" -DQT_HOST_PATH=/usr \
      -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" "${qt_options[@]}" ||
      fail "configuring Qt failed"
    printf '%s\n' "$key" >"$build/key"
  fi
  local steps
  steps=$(ninja -C "$build/build" -n | sed -n '$s|^\[[0-9]*/\([0-9]*\)\].*|\1|p')
  say "compiling Qt: ${steps:-no} steps"
  step Qt-compile logged "$build/compile.log" nice -n 10 ninja -C "$build/build" -j2 ||
    fail "compiling Qt failed"
  rm -rf "$staging"
  DESTDIR=$staging cmake --install "$build/build" >/dev/null
  publish_entry "$staging" "$entry" "$key"
  rm -rf "$build"
  say "Qt is built: $entry"
}

# Qt Svg, which only the bank tool uses (it draws figures from SVG), built against the Qt above
# into an entry of its own when Debian serves its source; the build goes on without it when
# not (its archive has been missing from the mirrors).
build_qt_svg() {
  build_qt
  local version
  version=$(installed_source_version qt6-svg-dev 2>/dev/null || newest_source_version qt6-svg)
  if [ -z "$version" ]; then
    say "no source package qt6-svg in the lists: going on without Qt Svg"
    return
  fi
  local source
  # In a subshell, so that a failed download ends only the attempt.
  if ! source=$(source_package qt6-svg "$version"); then
    say "the source of qt6-svg $version could not be fetched: going on without Qt Svg"
    return
  fi
  build_library qt-svg "$version" "$source" \
    "$(echo "qt6-svg $version"; echo "qt ${qt_prefix##*/}"; common_key)" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$qt_prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
}
