#!/usr/bin/env bash
# Installs what is missing (Debian 12) and builds the programmer, the simulator, tests and benchmarks.
# Usage: scripts/setup.sh [--preset NAME | build-dir] [extra cmake arguments...]
# A preset of CMakePresets.json builds in its own folder; a folder (default build/) is configured
# with the preset "release" (RelWithDebInfo).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/preset-args.sh"

# fonts-dejavu-core: the report's font, with every Polish letter; poppler-utils: the tests read
# the printed report back with pdftotext; python3-pyatspi, at-spi2-core and dbus-daemon: a test
# hears the window through the desktop's accessibility bus; qt6-l10n-tools: lrelease makes qb7's Polish
# catalogue; libqt6sql6-sqlite and -psql: the site register's stores, postgresql the server its tests
# start in a private cluster; ser2net: the network serial server the tests put before the simulator.
packages=(qt6-base-dev qt6-serialport-dev qt6-translations-l10n cmake ninja-build g++ ccache xvfb xauth
    fonts-dejavu-core poppler-utils python3-pyatspi at-spi2-core dbus-daemon qt6-l10n-tools
    libqt6sql6-sqlite libqt6sql6-psql postgresql ser2net)
bash "$here/scripts/install-packages.sh" "${packages[@]}"

# ccache (found by CMakeLists.txt) makes a rebuild of unchanged sources, in any build folder, nearly
# free.
cd "$here"
cmake "${configure[@]}" "$@"
# QB7_TARGETS (space-separated) builds those alone: the window and the simulator for a first run.
targets=()
for t in ${QB7_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "${build[@]}" -j"$(nproc)" "${targets[@]}"
