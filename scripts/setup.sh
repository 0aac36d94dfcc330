#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
# Safe to run again: with everything present it only checks. `setup.sh fuzz` adds clang and its
# runtime libraries (libFuzzer, the sanitizers), which only scripts/fuzz.sh needs: the test
# command builds with g++, so a CI machine does not install them.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libyaml-cpp-dev
  fonts-liberation2
  cups cups-client cups-filters printer-driver-cups-pdf poppler-utils
  librsvg2-bin
  dpkg-dev file desktop-file-utils appstream man-db groff-base
  xvfb xauth x11-utils openbox metacity xdotool
  locales
  dbus at-spi2-core python3-pyatspi
  libxcb1-dev dbus-daemon
)
# librsvg2-bin: the icon's PNG sizes; dpkg-dev ... groff-base: the package and its check;
# xvfb ... xdotool: the window-manager tests on a private X server (tests/x11); locales: the
# sources from which the tests compile a German locale of their own (a decimal comma);
# dbus ... python3-pyatspi: the screen-reader test through the AT-SPI bus (tests/atspi).
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all needed packages are installed"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
