# shellcheck shell=bash
# yaml-cpp and GoogleTest for Windows, from Debian's sources, as static libraries: the
# program and the tests link them in and ship no DLL of theirs. Sourced by scripts/windows.sh.

yaml_cpp_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DYAML_BUILD_SHARED_LIBS=OFF
  -DYAML_CPP_BUILD_TESTS=OFF
  -DYAML_CPP_BUILD_TOOLS=OFF
)

googletest_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DBUILD_GMOCK=ON
  -DINSTALL_GTEST=ON
)

# Builds and installs a CMake project into its cache entry, unless the entry exists:
# build_library NAME VERSION SOURCE KEY [CMAKE OPTIONS...]. The entry's folder goes to the
# variable NAME_prefix (yaml_cpp_prefix, googletest_prefix).
build_library() {
  local name=$1 version=$2 source=$3 key=$4
  shift 4
  local entry
  entry=$(printf '%s' "$key" | cache_entry "$name" "$version")
  printf -v "${name//-/_}_prefix" '%s' "$entry"
  if entry_complete "$entry"; then
    say "$name is built: $entry"
    return
  fi
  local build=$windows_cache/build/$name staging=$windows_cache/staging/$name
  rm -rf "$build" "$build.log" "$staging"
  mkdir -p "$build"
  if ! logged "$build.log" cmake -S "$source" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_INSTALL_PREFIX="$entry" "$@" ||
    ! logged "$build.log" nice -n 10 ninja -C "$build" -j2 ||
    ! logged "$build.log" env DESTDIR="$staging" cmake --install "$build"; then
    fail "building $name failed"
  fi
  publish_entry "$staging" "$entry" "$key"
  rm -rf "$build" "$build.log"
  say "$name is built: $entry"
}

build_yaml_cpp() {
  local version source
  version=$(installed_source_version libyaml-cpp-dev)
  source=$(source_package yaml-cpp "$version")
  build_library yaml-cpp "$version" "$source" \
    "$(echo "yaml-cpp $version"; common_key; printf '%s\n' "${yaml_cpp_options[@]}")" \
    "${yaml_cpp_options[@]}"
}

# GoogleTest's source as libgtest-dev installs it: the same version the Linux build uses.
build_googletest() {
  local version
  version=$(installed_source_version libgtest-dev)
  build_library googletest "$version" /usr/src/googletest \
    "$(echo "googletest $version"; common_key; printf '%s\n' "${googletest_options[@]}")" \
    "${googletest_options[@]}"
}
