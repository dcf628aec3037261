#!/usr/bin/env bash
# Installs the package built by scripts/package.sh and checks that the installed programs start.
# Usage: scripts/check-package.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-pkg}
deb=$(ls "$build"/qb7-programmer_*.deb)

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd=sudo
install_package() {
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --reinstall "$deb"
}
# apt-get takes a local package only by a path with a slash.
case $deb in /*) ;; *) deb=./$deb ;; esac
install_package || { $sudo_cmd apt-get update -q && install_package; }

fail() { echo "check-package: $*" >&2; exit 1; }

for file in /usr/bin/qb7-programmer /usr/bin/qb7 /usr/bin/qb7-sim /usr/share/man/man1/qb7.1.gz \
    /usr/share/man/pl/man1/qb7.1.gz \
    /usr/share/qb7-programmer/prog_qb7.html /usr/share/qb7-programmer/raport-strona-1.png \
    /usr/share/doc/qb7-programmer/copyright \
    /usr/share/man/man1/qb7-sim.1.gz /usr/share/applications/qb7-programmer.desktop \
    /usr/share/icons/hicolor/scalable/apps/qb7-programmer.svg \
    /usr/share/icons/hicolor/48x48/apps/qb7-programmer.png; do
    [ -e "$file" ] || fail "$file is not installed"
done

qb7-sim --help | grep -q -- '--link' || fail "qb7-sim --help does not describe its options"
qb7 --help | grep -q 'qb7 program' || fail "qb7 --help does not list its commands"
LANG=pl_PL.UTF-8 LC_ALL= LANGUAGE= qb7 --help | grep -q 'Użycie: qb7' || fail "qb7 --help is not Polish under a Polish locale"

# The programmer in a scratch folder (it writes its settings file there), without a display,
# until its window has been shown.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shown=$(cd "$work" && QT_QPA_PLATFORM=offscreen timeout 60 qb7-programmer --exit-when-shown) ||
    fail "qb7-programmer ended with status $?"
[ "$shown" = shown ] || fail "qb7-programmer did not show its window (printed: $shown)"
[ -f "$work/prog_qb7.cfg" ] || fail "qb7-programmer wrote no settings file on its way out"
# The command line without a display: a new configuration made from a text of one value (an
# empty one is refused), exported, imported again to the same bytes, and shown.
(cd "$work" && : > empty.txt && printf 'nob = "1234"\n' > one.txt &&
    ! qb7 import empty.txt -o none.qb7 2>/dev/null &&
    qb7 import one.txt -o new.qb7 && qb7 export new.qb7 > new.txt &&
    qb7 import new.txt -o again.qb7 && cmp -s new.qb7 again.qb7 &&
    qb7 show again.qb7 > shown.txt && grep -q '^  nob ' shown.txt) ||
    fail "qb7 could not make, export, import and show a configuration"
echo "check-package: $(basename "$deb") installs, qb7-sim, qb7 and qb7-programmer start"
