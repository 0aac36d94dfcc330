# shellcheck shell=bash
# Shared by the steps of scripts/windows.sh: messages, timing, the cache folder and the keys of
# its entries. Sourced, not run.

# Everything built for Windows lives outside the checkout, so later runs and other checkouts
# reuse it. Each library has its own entry, named by its version and a hash of its key: the
# versions, options, patches and toolchain that went into its build. A changed option gives a
# new entry; an entry is never half written over.
windows_cache=${CORVANE_WINDOWS_CACHE:-$HOME/.cache/corvane-windows}
windows_triplet=x86_64-w64-mingw32
windows_toolchain=$PWD/cmake/mingw-w64-x86_64.cmake

say() {
  echo "windows: $*"
}

fail() {
  echo "windows: $*" >&2
  exit 1
}

# Runs one step and prints its wall-clock and processor time: step NAME COMMAND [ARGS...]
step() {
  local name=$1
  shift
  say "step $name"
  local TIMEFORMAT="windows: step $name took %0R s (processor %0U s user, %0S s system)"
  time "$@"
}

# Runs a command with its output added to LOG, which is shown in part when the command fails:
# logged LOG COMMAND [ARGS...]
logged() {
  local log=$1
  shift
  "$@" >>"$log" 2>&1 || {
    grep -B2 -A12 -m 10 -i 'error' "$log" >&2 || tail -n 40 "$log" >&2
    echo "windows: the whole output is in $log" >&2
    return 1
  }
}

# Root runs the installing commands as they are, anybody else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# Prints the first 12 hex digits of the SHA-256 of its standard input.
short_hash() {
  sha256sum | cut -c1-12
}

# Prints NAME HASH for each file.
file_hashes() {
  local file
  for file in "$@"; do
    printf '%s %s\n' "${file##*/}" "$(short_hash <"$file")"
  done
}

# What goes into every key: the cross compiler's version and the toolchain file, less its
# comments, so that rewording one rebuilds nothing.
common_key() {
  echo "g++-mingw-w64-x86-64-posix $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
  echo "${windows_toolchain##*/} $(grep -v '^[[:space:]]*#' "$windows_toolchain" | short_hash)"
}

# Prints a cache entry's folder: cache_entry NAME VERSION, with the key's text on standard
# input. The entry keeps its key's text in .corvane-key, to show what made it.
cache_entry() {
  local name=$1 version=$2 hash
  hash=$(short_hash)
  printf '%s\n' "$windows_cache/$name-${version//[^A-Za-z0-9.]/_}-$hash"
}

# An entry is complete once its stamp exists; the stamp is written last.
entry_complete() {
  [ -f "$1/.corvane-complete" ]
}

# Installs what a build put into STAGING (configured for prefix FOLDER) as the entry FOLDER:
# the files go beside it first and are renamed into place, so the entry is whole or absent.
publish_entry() {
  local staging=$1 folder=$2 key=$3
  printf '%s\n' "$key" >"$staging$folder/.corvane-key"
  touch "$staging$folder/.corvane-complete"
  rm -rf "$folder"
  mv "$staging$folder" "$folder"
  rm -rf "$staging"
}
