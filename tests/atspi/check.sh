#!/usr/bin/env bash
# The window's names through the desktop's accessibility bus, as a screen reader hears them: the
# window under its own Xvfb display and D-Bus session, with Qt's bridge to AT-SPI switched on.
# Usage: check.sh QB7-PROGRAMMER QB7 SAMPLE.qb7
# Exits 77 (reported as skipped) naming what is missing when a component of the bus is not
# installed; scripts/setup.sh installs them.
set -euo pipefail
programmer=$1 qb7=$2 sample=$3
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
missing=()
command -v Xvfb >/dev/null || missing+=("Xvfb (xvfb)")
command -v dbus-run-session >/dev/null || missing+=("dbus-run-session (dbus-daemon)")
[ -x "$launcher" ] || missing+=("$launcher (at-spi2-core)")
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=("pyatspi (python3-pyatspi)")
if [ ${#missing[@]} -gt 0 ]; then
    echo "AT-SPI check not run, missing: ${missing[*]}"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$qb7" show --json "$sample" > "$work/captions.json"

# The session's script: a display of its own, the accessibility bus, the window, the walk.
cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1 programmer=$2 launcher=$3 names=$4
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3> "$work/display" 2>/dev/null &
xvfb=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
"$launcher" --launch-immediately 2>/dev/null &
bus=$!
HOME="$work" XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    QT_QPA_PLATFORM=xcb "$programmer" 2>/dev/null &
window=$!
status=0
/usr/bin/python3 "$names" "$work/captions.json" || status=$?
kill "$window" "$bus" "$xvfb" 2>/dev/null || true
wait 2>/dev/null || true
exit "$status"
SESSION
dbus-run-session -- bash "$work/session.sh" "$work" "$programmer" "$launcher" "$here/names.py" \
    2> >(grep -v 'fd limit\|Activating service\|Successfully activated\|SpiRegistry' >&2)
