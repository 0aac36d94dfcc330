#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb on a free display), under a real window
# manager when one is named, and stops both on every way out:
#   with_private_display.sh [--wm openbox|metacity] [--dpi N] [--screen WxH] -- command [args...]
# The command sees DISPLAY and QT_QPA_PLATFORM=xcb, and HOME and XDG_* in a temporary folder,
# so neither the window manager nor the program touches the machine's own settings. The
# command's exit status is the script's; a server or window manager that does not come up
# fails the run with one line saying so.
set -uo pipefail

wm=""
dpi=96
screen=1280x1024
while [ $# -gt 0 ]; do
  case "$1" in
    --wm) wm=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "with_private_display: unknown option $1" >&2; exit 2 ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "with_private_display: no command given" >&2
  exit 2
fi

folder=$(mktemp -d)
xvfb_pid=""
wm_pid=""
stop() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$folder"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

fail() {
  echo "with_private_display: $*" >&2
  exit 1
}

# Polls `check` every 50 ms for at most `seconds`; fails early when process `pid` has ended.
wait_for() {
  local seconds=$1 pid=$2
  shift 2
  local tries=$((seconds * 20))
  while [ "$tries" -gt 0 ]; do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
    tries=$((tries - 1))
  done
  return 1
}

export HOME=$folder/home XDG_CONFIG_HOME=$folder/home/.config XDG_CACHE_HOME=$folder/home/.cache
export XDG_DATA_HOME=$folder/home/.local/share XDG_RUNTIME_DIR=$folder/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Settings stay in memory (metacity reads GSettings) and no desktop session bus is looked for.
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY

command -v Xvfb >/dev/null || fail "Xvfb could not start: it is not installed (package xvfb)"
# Xvfb picks a free display and writes its number once it accepts clients; it ends with this
# script even when the script is killed outright (parent-death signal).
# -noreset: the server keeps its root window's resources when its last client leaves.
setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -screen 0 "${screen}x24" -dpi "$dpi" \
  -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
xvfb_pid=$!
if ! wait_for 30 "$xvfb_pid" test -s "$folder/display"; then
  reason=$(tail -n 1 "$folder/xvfb.log" 2>/dev/null)
  fail "Xvfb could not start${reason:+: $reason}"
fi
export DISPLAY=":$(head -n 1 "$folder/display")"
# A desktop announces its resolution to programs as the resource Xft.dpi (Qt reads its scale
# from it); the server's own -dpi only sets the screen's physical size.
if [ "$dpi" != 96 ]; then
  command -v xprop >/dev/null || fail "xprop is not installed (package x11-utils)"
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi
" || fail "could not set Xft.dpi on $DISPLAY"
fi

if [ -n "$wm" ]; then
  command -v "$wm" >/dev/null || fail "$wm could not start: it is not installed (package $wm)"
  command -v xprop >/dev/null || fail "xprop is not installed (package x11-utils)"
  case "$wm" in
    metacity) wm_command=(metacity --replace) ;;
    *) wm_command=("$wm") ;;
  esac
  setpriv --pdeathsig TERM -- "${wm_command[@]}" >"$folder/wm.log" 2>&1 &
  wm_pid=$!
  # A window manager announces itself on the root window once it manages windows.
  managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  if ! wait_for 30 "$wm_pid" managing; then
    reason=$(tail -n 1 "$folder/wm.log" 2>/dev/null)
    fail "$wm could not start on $DISPLAY${reason:+: $reason}"
  fi
fi

export QT_QPA_PLATFORM=xcb
"$@"
