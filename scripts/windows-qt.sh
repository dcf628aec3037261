#!/usr/bin/env bash
# Builds Qt 6.4.2 (qtbase only) for 64-bit Windows with Debian's MinGW-w64 (POSIX threads), from
# Debian's own source package, as a shared (DLL) build with the host tools of Debian's installed
# Qt 6.4.2. About 40 minutes on 2 cores. Run as root (it installs packages and, for the source
# download only, adds a deb-src entry derived from the system's own sources, removed afterwards).
#
#   bash scripts/windows-qt.sh [PREFIX]        (default PREFIX: ./qt-mingw)
#
# scripts/windows.sh runs it once, into its cache folder, when it is given no prebuilt Qt
# (QB7_QT_MINGW).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
W=${W:-$(mktemp -d /tmp/qt-mingw-build.XXXXXX)}
PREFIX=$(realpath -m "${1:-$PWD/qt-mingw}")
JOBS=${JOBS:-2}
mkdir -p "$W/src"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends g++-mingw-w64-x86-64-posix cmake ninja-build \
  xz-utils dpkg-dev qt6-base-dev-tools qt6-base-dev

# Source: a temporary deb-src entry made from the system's own Debian sources file.
if ! ls "$W"/src/qt6-base_6.4.2*.dsc >/dev/null 2>&1; then
  list=/etc/apt/sources.list.d/qt-mingw-src.sources
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$list"
  apt-get update -qq
  (cd "$W/src" && apt-get source --download-only qt6-base=6.4.2+dfsg-10) || { rm -f "$list"; exit 1; }
  rm -f "$list"
  apt-get update -qq
fi
[ -d "$W/src/qtbase" ] || (cd "$W/src" && dpkg-source -x qt6-base_6.4.2*.dsc qtbase)
# Two one-line fixes for a build without OpenGL and Direct2D (the Windows platform plugin and
# the print engine reach for classes that are compiled only with Direct2D).
(cd "$W/src/qtbase" && patch -p1 --forward <"$here/qtbase-mingw-minimal.patch") || true

cat >"$W/toolchain-mingw64.cmake" <<'EOT'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(TOOLCHAIN_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   /usr/bin/${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER  /usr/bin/${TOOLCHAIN_PREFIX}-windres)
set(CMAKE_AR           /usr/bin/${TOOLCHAIN_PREFIX}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB       /usr/bin/${TOOLCHAIN_PREFIX}-ranlib CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOT

# tabletevent OFF: Debian's source strips src/3rdparty/wintab; freetype ON: the offscreen platform
# plugin needs it; androiddeployqt OFF: Debian's cross patch would enable it.
mkdir -p "$W/build-qt" && cd "$W/build-qt"
nice -n 10 cmake -G Ninja ../src/qtbase \
  -DCMAKE_TOOLCHAIN_FILE="$W/toolchain-mingw64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_MANUAL_TESTS=OFF \
  -DFEATURE_icu=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=ON -DFEATURE_vulkan=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF -DFEATURE_direct2d=OFF -DFEATURE_direct2d1_1=OFF \
  -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_freetype=ON -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON
nice -n 10 ninja -j"$JOBS"
nice -n 10 ninja install
# The Qt toolchain file chain-loads this one; keep it with the prefix so the prefix can move.
cp "$W/toolchain-mingw64.cmake" "$PREFIX/"
echo "Qt for Windows installed in $PREFIX ($(du -sh "$PREFIX" | cut -f1))"
