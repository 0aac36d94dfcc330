# shellcheck shell=bash
# The Debian packages of the Windows build. Sourced by scripts/windows.sh.

windows_packages=(
  # The cross compiler with the POSIX thread model, which std::thread and Qt need.
  g++-mingw-w64-x86-64-posix
  # Building: Qt's own host tools (moc, rcc, uic) come from Debian's Qt, which is the same
  # version as the source; dpkg-dev unpacks the source packages.
  cmake ninja-build perl python3 dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools
  # GoogleTest's source, built for Windows as it stands.
  libgtest-dev
  # Running the Windows programs: Wine and, for real windows, an X server of its own with the
  # X extensions and fonts that Wine loads when it finds them.
  wine wine64 fonts-wine fonts-liberation2 xvfb xauth
  libxcursor1 libxi6 libxrandr2 libxrender1 libxfixes3 libxinerama1 libxcomposite1
  # The installer and the zip archive.
  nsis zip
)

install_packages() {
  local missing=() package
  for package in "${windows_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    say "all needed packages are installed"
    return
  fi
  say "installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}
