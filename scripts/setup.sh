#!/usr/bin/env bash
# Installs what is missing (Debian 12) and builds the programmer, the simulator, tests and benchmarks.
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true

packages=(qt6-base-dev qt6-serialport-dev qt6-translations-l10n cmake ninja-build g++ ccache xvfb xauth)
bash "$here/scripts/install-packages.sh" "${packages[@]}"

# ccache makes a rebuild of unchanged sources, in any build folder, nearly free.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
cmake --build "$build" -j"$(nproc)"
