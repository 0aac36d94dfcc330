# shellcheck shell=bash
# Running the Windows programs under Wine, in a Wine prefix of the cache's own (never the
# user's ~/.wine), quietly, with the MinGW runtime DLLs and Qt's DLLs on the search path.
# Sourced by scripts/windows.sh.
#
# Wine hands a program the Linux environment except variables that start with QT_ (and a few
# others such as PATH and TEMP): a Windows program sees WINEQT_QPA_PLATFORM=offscreen as
# QT_QPA_PLATFORM=offscreen. Without an X server (DISPLAY) only the offscreen platform works;
# the Windows one waits for a display that never comes.

# The fonts of Qt's offscreen platform, which reads font files from one folder
# (WINEQT_QPA_FONTDIR): Liberation, metrically the same as the fonts of Windows.
wine_fonts=/usr/share/fonts/truetype/liberation2

# A Windows path list (WINEPATH) of the given Linux folders, through Wine's drive Z:, which
# is the Linux root.
wine_path_list() {
  local folder list=""
  for folder in "$@"; do
    list+="Z:${folder//\//\\};"
  done
  printf '%s\n' "${list%;}"
}

# Sets the environment that runs Windows programs and makes the Wine prefix on first use:
# wine_environment [FOLDER...] puts the given folders of DLLs on the search path too.
wine_environment() {
  export WINEPREFIX=$windows_cache/wine WINEARCH=win64 WINEDEBUG=-all
  # No dialogs offering to download Wine's Mono and Gecko, which nothing here needs.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  # Qt's messages go to the standard error stream, not to the Windows debugger.
  export WINEQT_FORCE_STDERR_LOGGING=1
  local folders=("$@") dll
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    folders+=("$(dirname "$(realpath "$("$windows_triplet-g++-posix" -print-file-name="$dll")")")")
  done
  WINEPATH=$(wine_path_list "${folders[@]}")
  export WINEPATH
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    say "making the Wine prefix $WINEPREFIX"
    logged "$windows_cache/wine.log" env DISPLAY= wine wineboot --init ||
      fail "Wine could not make its prefix"
    wineserver -w
  fi
}
