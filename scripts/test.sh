#!/usr/bin/env bash
# Installs, builds and runs every test headless.
# Usage: scripts/test.sh [--preset NAME | build-dir] [cmake args...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$@"
source "$here/scripts/preset-args.sh"
cd "$here"
QT_QPA_PLATFORM=offscreen ctest "${tests[@]}"
