# shellcheck shell=bash
# Running the Windows programs under Wine, in a Wine prefix of the cache's own (never the
# user's ~/.wine), quietly, with the MinGW runtime DLLs and Qt's DLLs on the search path.
# Sourced by scripts/windows.sh.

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
  local folders=("$@") dll
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    folders+=("$(dirname "$("$windows_triplet-g++-posix" -print-file-name="$dll")")")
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
