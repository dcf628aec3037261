#!/usr/bin/env bash
# Builds the Debian package (RelWithDebInfo, stripped) into build-pkg/ and checks it with lintian.
# Usage: scripts/package.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-pkg}

# dpkg-dev computes the dependencies, librsvg2-bin renders the icon's sizes.
packages=(qt6-base-dev qt6-serialport-dev cmake ninja-build g++ ccache dpkg-dev file librsvg2-bin lintian)
bash "$here/scripts/install-packages.sh" "${packages[@]}"

# Debian's own compiler and linker hardening for what goes into the package.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB7_TESTS=OFF \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
rm -f "$build"/*.deb
cmake --build "$build" -j"$(nproc)" --target package
deb=$(ls "$build"/qb7-programmer_*.deb)
echo "Package: $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
# Errors fail the build; warnings are listed.
lintian --fail-on error --display-info "$deb"
