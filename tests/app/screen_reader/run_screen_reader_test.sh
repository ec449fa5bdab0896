#!/usr/bin/env bash
# Starts the real window on a display of its own (Xvfb) with a session bus
# and the accessibility bus, and lets screen_reader_test.py walk and play it
# as a screen reader user would.
#   run_screen_reader_test.sh PATH/TO/velmoran
# Everything the run writes (profile, settings, the buses' sockets) goes to a
# scratch folder that is removed afterwards.
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" > /dev/null || { echo "screen reader test: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
# The system's python: pyatspi comes from the distribution's package.
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null ||
  { echo "screen reader test: /usr/bin/python3 has no pyatspi (python3-pyatspi)" >&2; exit 1; }

scratch=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null; wait; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/run" "$scratch/profile"
chmod 700 "$scratch/run"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/run
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# English words, the window on the X display, and Qt's accessibility bridge
# on without a desktop that asks for it.
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export VELMORAN_SCREEN_READER_PROGRAM=$program VELMORAN_SCREEN_READER_PROFILE=$scratch/profile
# The server takes a free display number itself and writes it once it is
# ready, so runs side by side (or other programs' displays) never meet. It
# does not reset when its last client leaves, so the buses' brief visits
# before the window's cannot leave it between two lives. A server that says
# it is ready but does not answer is replaced, up to three times.
start_display() {
  : > "$scratch/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$scratch/display" 2>> "$scratch/xvfb.log" &
  xvfb=$!
  for _ in $(seq 600); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb" 2> /dev/null || return 1
    sleep 0.1
  done
  [ -s "$scratch/display" ] || return 1
  export DISPLAY=:$(head -n 1 "$scratch/display")
  for _ in $(seq 50); do
    xdotool getdisplaygeometry > /dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
stop_display() {
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
  [ -n "$xvfb" ] && wait "$xvfb" 2> /dev/null
  xvfb=
}
ready=
for attempt in 1 2 3; do
  if start_display; then ready=1; break; fi
  echo "screen reader test: display attempt $attempt did not answer" >> "$scratch/xvfb.log"
  stop_display || true
done
[ -n "$ready" ] || { cat "$scratch/xvfb.log" >&2; echo "screen reader test: Xvfb gave no display that answers" >&2; exit 1; }
status=0
dbus-run-session -- /usr/bin/python3 "$here/screen_reader_test.py" > "$scratch/log" 2>&1 || status=$?
# The buses' own chatter is left out.
grep -v -e 'Failed to set fd limit' -e '^dbus-daemon\[' -e 'SpiRegistry daemon' "$scratch/log" || true
if [ "$status" -ne 0 ]; then
  kill -0 "$xvfb" 2> /dev/null && echo "screen reader test: Xvfb on $DISPLAY was still running" >&2 ||
    echo "screen reader test: Xvfb on $DISPLAY had ended" >&2
  cat "$scratch/xvfb.log" >&2
fi
exit "$status"
