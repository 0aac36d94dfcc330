#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
# Safe to run again: with everything present it only checks.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libyaml-cpp-dev
  fonts-liberation2
  cups cups-client cups-filters printer-driver-cups-pdf poppler-utils
  # the start-up benchmark: a private X server it watches through xcb, a private session bus
  libxcb1-dev xvfb dbus-daemon
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all build packages are installed"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
