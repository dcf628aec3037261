#!/usr/bin/env bash
# Installs, builds and runs every test headless. Usage: scripts/test.sh [build-dir] [cmake args...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true
"$here/scripts/setup.sh" "$build" "$@"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j2
