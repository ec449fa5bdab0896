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
for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" > /dev/null || { echo "screen reader test: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
# The system's python: pyatspi comes from the distribution's package.
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null ||
  { echo "screen reader test: /usr/bin/python3 has no pyatspi (python3-pyatspi)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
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
# -a takes a free display number, so runs side by side do not meet.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  dbus-run-session -- /usr/bin/python3 "$here/screen_reader_test.py" 2> >(grep -v -e 'Failed to set fd limit' -e '^dbus-daemon\[' -e 'SpiRegistry daemon' >&2)
