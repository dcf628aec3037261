#!/usr/bin/env bash
# Installs, builds, and starts the programmer attached to a simulated terminal on COM1.
# The programmer runs in build/run, where the simulator's COM1 link and the settings file live.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
"$here/scripts/setup.sh" "$build"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: run it under a virtual one instead: xvfb-run -a scripts/run.sh" >&2
    exit 1
fi

run=$build/run
mkdir -p "$run"
cd "$run"
"$build/sim/qb7-sim" --link COM1 --save "$run/terminal-after.qb7" \
    --remote sample --remote-phone 600700800 --remote-ip 10.0.0.7 > "$run/sim.path" 2> "$run/sim.log" &
sim=$!
trap 'kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -L COM1 ] && break; sleep 0.1; done
echo "Simulated terminal on COM1 -> $(head -n1 sim.path) (log: $run/sim.log)"
"$build/qb7-programmer"
