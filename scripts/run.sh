#!/usr/bin/env bash
# Installs, builds the programmer and the simulator, and starts the programmer attached to a
# simulated terminal on COM1.
# The programmer runs in build/run, where the simulator's COM1 link and the settings file live.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build

# Said before a build of several minutes, not after it.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: run it under a virtual one instead: xvfb-run -a bash scripts/run.sh" >&2
    exit 1
fi

# The window and the simulator only: the tests and benchmarks are the test command's to build.
QB7_TARGETS="qb7-programmer qb7-sim" "$here/scripts/setup.sh" "$build"

run=$build/run
mkdir -p "$run"
cd "$run"
# A COM1 link left by a run that crashed points to a pseudo-terminal that is gone.
if [ -L COM1 ]; then rm -f COM1; fi
rm -f sim.path
"$build/sim/qb7-sim" --link COM1 --save "$run/terminal-after.qb7" \
    --remote sample --remote-phone 600700800 --remote-ip 10.0.0.7 > "$run/sim.path" 2> "$run/sim.log" &
sim=$!
trap 'kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null || true' EXIT
# The simulator prints its pseudo-terminal once the COM1 link to it is made.
device=""
for _ in $(seq 100); do
    kill -0 "$sim" 2>/dev/null || break
    device=$(head -n1 sim.path 2>/dev/null || true)
    if [ -n "$device" ] && [ "$(readlink COM1 2>/dev/null)" = "$device" ]; then break; fi
    device=""
    sleep 0.1
done
if [ -z "$device" ] || ! kill -0 "$sim" 2>/dev/null; then
    echo "The simulated terminal did not start; its log ($run/sim.log):" >&2
    cat "$run/sim.log" >&2
    exit 1
fi
echo "Simulated terminal on COM1 -> $device (log: $run/sim.log)"
"$build/qb7-programmer"
