#!/usr/bin/env bash
# Builds the Debian package (the preset "package": RelWithDebInfo, stripped, no tests) into
# build-pkg/ and checks it with lintian. Usage: scripts/package.sh [build-dir] [cmake args...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
preset=package
folder=$here/build-pkg
source "$here/scripts/preset-args.sh"

# dpkg-dev computes the dependencies, librsvg2-bin renders the icon's sizes, appstream and
# desktop-file-utils check the software centres' metadata and the menu entry.
packages=(qt6-base-dev qt6-serialport-dev qt6-l10n-tools libqt6sql6-sqlite cmake ninja-build g++ ccache dpkg-dev file librsvg2-bin
    lintian appstream desktop-file-utils)
bash "$here/scripts/install-packages.sh" "${packages[@]}"

# Debian's own compiler and linker hardening for what goes into the package: the preset takes
# CPPFLAGS, CXXFLAGS and LDFLAGS from the environment.
cd "$here"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
cmake "${configure[@]}" "$@"
rm -f "$folder"/*.deb
cmake --build "${build[@]}" -j"$(nproc)" --target package
deb=$(ls "$folder"/qb7-programmer_*.deb)
echo "Package: $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
# The metadata and the menu entry as installed; any error fails the build.
appstreamcli validate --no-net --explain "$folder"/packaging/*.metainfo.xml
desktop-file-validate "$here"/packaging/qb7-programmer.desktop
# Errors fail the build; warnings are listed.
lintian --fail-on error --display-info "$deb"
