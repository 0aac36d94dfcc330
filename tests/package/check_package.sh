#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a temporary root and checks
# the installed tree: the control fields, the desktop entry, the AppStream metainfo, the icons,
# the manual pages, and that the programs run from the unpacked bin/ on the unpacked sample
# bank with nothing of the build folder.
#   check_package.sh BUILD_FOLDER WORK_FOLDER
set -euo pipefail

build=$1
work=$2
app_id=org.corvane.Corvane

fail() {
  echo "package: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work/home"
# appstreamcli and man keep caches in the home folder: never the real one.
export HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/data"
unset LD_LIBRARY_PATH CORVANE_DATA_ROOT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack failed"
fi
debs=("$work"/out/corvane_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single corvane_*.deb"
deb=${debs[0]}
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

# Control fields: dpkg-shlibdeps named the linked libraries, with versions; the plugins and
# fonts are named by hand.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = corvane ] || fail "Package is $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
depends=$(field Depends)
echo "package: Depends: $depends"
for needed in 'libc6 (>= ' 'libstdc++6 (>= ' 'libqt6core6 (>= ' 'libqt6gui6 (>= ' \
  'libqt6widgets6 (>= ' 'libqt6printsupport6 (>= ' 'libqt6svg6 (>= ' 'libyaml-cpp' \
  'qt6-qpa-plugins' 'fonts-liberation2'; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed"
done
# Every dependency is satisfiable here: what apt would do, without doing it.
if ! apt-get --simulate install "$deb" >"$work/apt.log" 2>&1 ||
  ! grep -q '^Inst corvane ' "$work/apt.log"; then
  cat "$work/apt.log" >&2
  fail "apt would not install the package"
fi

root="$work/root"
dpkg-deb --extract "$deb" "$root"
usr="$root/usr"
for file in bin/corvane bin/corvane-bank \
  share/corvane/sample-bank/TestSets/Categories/Primary.txt \
  share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$app_id.svg \
  share/man/man1/corvane.1.gz share/man/man1/corvane-bank.1.gz; do
  [ -f "$usr/$file" ] || fail "the package has no /usr/$file"
done
if dpkg-deb --contents "$deb" | grep -vE ' \./(usr/.*)?$' | grep -q .; then
  fail "the package puts files outside /usr"
fi

desktop-file-validate "$usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate failed"; }
grep -qx "Icon=$app_id" "$usr/share/applications/$app_id.desktop" || fail "the entry's Icon"
grep -qx "Exec=corvane" "$usr/share/applications/$app_id.desktop" || fail "the entry's Exec"
for size in 16 24 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done

# The installed programs run from the unpacked tree, with the system's Qt.
version=$("$usr/bin/corvane" --version)
[ "$version" = "Corvane $(field Version)" ] || fail "corvane --version says '$version'"
grep -q "<release version=\"$(field Version)\"" "$usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo has no release $(field Version)"
"$usr/bin/corvane-bank" check "$usr/share/corvane/sample-bank" >"$work/check.log" ||
  { cat "$work/check.log" >&2; fail "corvane-bank check failed on the installed sample bank"; }
# corvane finds the sample bank beside itself, wherever the tree is.
"$usr/bin/corvane" --help | grep -qF "($usr/share/corvane/sample-bank)" ||
  fail "corvane --help does not name $usr/share/corvane/sample-bank"
for program in corvane corvane-bank; do
  if grep -qF "$build" "$usr/bin/$program"; then
    fail "$program holds the build folder's path"
  fi
  if readelf --dynamic "$usr/bin/$program" | grep -qE 'RPATH|RUNPATH'; then
    fail "$program has a run path"
  fi
done

# Each manual page renders, without a warning from groff.
for page in "$usr"/share/man/man1/*.1.gz; do
  MANPAGER=cat MANWIDTH=80 man -l "$page" >"$work/page.txt" 2>"$work/page.err" ||
    fail "man -l $page failed: $(cat "$work/page.err")"
  grep -q '^NAME' "$work/page.txt" || fail "man -l $page shows no NAME"
  warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
done
# The tool's manual page describes every command its --help lists, each as an entry of its
# COMMANDS section.
MANPAGER=cat MANWIDTH=200 man -l "$usr/share/man/man1/corvane-bank.1.gz" |
  sed -n '/^COMMANDS/,/^EXIT STATUS/p' >"$work/commands.txt"
commands=$("$usr/bin/corvane-bank" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z]*\) .*/\1/p')
[ -n "$commands" ] || fail "corvane-bank --help lists no commands"
for command in $commands; do
  grep -qE "^ {7}$command( [A-Z]|\$)" "$work/commands.txt" ||
    fail "man corvane-bank does not describe the command $command"
done
# ... and every option those commands' --help lists (in the page's source, where groff cannot
# have hyphenated it).
zcat "$usr/share/man/man1/corvane-bank.1.gz" | sed -n '/^\.SH COMMANDS/,/^\.SH EXIT STATUS/p' \
  >"$work/commands.man"
for command in $commands; do
  options=$("$usr/bin/corvane-bank" "$command" --help |
    sed -n '/^Options:/,/^Arguments:/s/^  \(-[a-z], \)\{0,1\}\(--[a-z-]*\).*/\2/p' |
    grep -vxE -e '--help(-all)?' || true)
  for option in $options; do
    grep -qF -- "${option//-/\\-}" "$work/commands.man" ||
      fail "man corvane-bank does not describe the option $option of $command"
  done
done
echo "package: the installed tree checks out"
