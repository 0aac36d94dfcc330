# shellcheck shell=bash
# Debian's source packages of the libraries built for Windows, fetched through an apt
# configuration of this script's own: the machine's sources (same addresses, suites,
# components and keys) as deb-src entries, with lists and downloads in the cache. The
# machine's own apt configuration is read, never changed. Sourced by scripts/windows.sh.

windows_apt=$windows_cache/apt

# Prints the machine's apt sources as deb-src entries in the deb822 format: one-line entries
# of sources.list and *.list files, and the stanzas of *.sources files that are enabled.
deb_src_entries() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    # deb [options] URI SUITE [COMPONENT...]; options become the stanza's own fields.
    awk '
      $1 != "deb" { next }
      {
        options = ""
        i = 2
        if ($2 ~ /^\[/) {
          options = $0
          sub(/^[^[]*\[/, "", options)
          sub(/\].*$/, "", options)
          while ($i !~ /\]$/) i++
          i++
        }
        print "Types: deb-src"
        print "URIs: " $i
        print "Suites: " $(i + 1)
        components = ""
        for (j = i + 2; j <= NF; j++) components = components " " $j
        if (components != "") print "Components:" components
        n = split(options, pairs, " ")
        for (k = 1; k <= n; k++) {
          split(pairs[k], kv, "=")
          if (kv[1] == "signed-by") print "Signed-By: " kv[2]
          else if (kv[1] == "arch") continue
          else if (kv[1] == "trusted") print "Trusted: " kv[2]
        }
        print ""
      }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    # Stanzas are separated by blank lines; a field's continuation lines start with a blank.
    awk '
      function flush() {
        if (n > 0 && binary && enabled) {
          print "Types: deb-src"
          for (i = 1; i <= n; i++) print lines[i]
          print ""
        }
        n = 0; binary = 0; enabled = 1
      }
      BEGIN { n = 0; binary = 0; enabled = 1 }
      /^#/ { next }
      /^[ \t]*$/ { flush(); next }
      tolower($1) == "types:" {
        for (i = 2; i <= NF; i++) if ($i == "deb") binary = 1
        skipping = 1
        next
      }
      tolower($1) == "enabled:" && tolower($2) == "no" { enabled = 0 }
      /^[ \t]/ && skipping { next }
      { skipping = 0; lines[++n] = $0 }
      END { flush() }' "$file"
  done
}

# apt-get or apt-cache with the private configuration: apt_private apt-get|apt-cache ARGS...
apt_private() {
  local tool=$1
  shift
  local options=(
    -o "Dir::Etc::SourceList=$windows_apt/sources.list"
    -o "Dir::Etc::SourceParts=$windows_apt/sources.list.d"
    -o "Dir::State=$windows_apt/state"
    -o "Dir::Cache=$windows_apt/cache"
    -o "Dir::State::status=/var/lib/dpkg/status"
  )
  # Root's downloads would otherwise go through the _apt user, who may not write the cache.
  if [ "$(id -u)" -eq 0 ]; then
    options+=(-o APT::Sandbox::User=root)
  fi
  "$tool" "${options[@]}" "$@"
}

# Writes the private configuration and reads the source lists, at most once a day.
prepare_source_lists() {
  mkdir -p "$windows_apt/sources.list.d" "$windows_apt/state/lists/partial" \
    "$windows_apt/cache/archives/partial"
  : >"$windows_apt/sources.list"
  local entries
  entries=$(deb_src_entries)
  [ -n "$entries" ] || fail "found no apt sources of Debian packages in /etc/apt"
  local parts=$windows_apt/sources.list.d/machine.sources
  if [ "$entries" != "$(cat "$parts" 2>/dev/null)" ] ||
    [ -z "$(find "$windows_apt/state" -name updated -mtime -1 2>/dev/null)" ]; then
    printf '%s\n' "$entries" >"$parts"
    say "reading the lists of source packages"
    apt_private apt-get update -qq || fail "could not read the lists of source packages"
    touch "$windows_apt/state/updated"
  fi
}

# Unpacks the source package NAME at VERSION into the cache and prints its folder; the
# download and the unpacked tree are reused by later runs.
source_package() {
  local name=$1 version=$2
  local folder=$windows_cache/sources/$name-$version
  if [ ! -f "$folder/.corvane-complete" ]; then
    prepare_source_lists >&2
    rm -rf "$folder" "$folder.download"
    mkdir -p "$folder.download"
    say "fetching the source package $name $version" >&2
    (cd "$folder.download" &&
      apt_private apt-get source --download-only -qq "$name=$version") >&2 ||
      fail "could not fetch the source package $name $version"
    # Debian's patches are applied on unpacking: the library is built as Debian builds it.
    logged "$folder.download/unpack.log" dpkg-source --no-check -x "$folder.download"/*.dsc \
      "$folder.download/tree" || fail "could not unpack the source package $name $version"
    mv "$folder.download/tree" "$folder"
    rm -rf "$folder.download"
    touch "$folder/.corvane-complete"
  fi
  printf '%s\n' "$folder"
}

# The version of the source package that a binary package installed here was built from.
installed_source_version() {
  dpkg-query -W -f='${source:Version}' "$1"
}

# The newest version of a source package in the lists.
newest_source_version() {
  prepare_source_lists >&2
  apt_private apt-cache showsrc "$1" 2>/dev/null | awk '$1 == "Version:" { print $2 }' |
    sort -V | tail -n 1
}
