#!/usr/bin/env bash
# Installs with apt-get those of the named Debian packages that are missing. Another package
# manager (a fresh desktop's automatic updates) may hold apt's locks for a while: this waits for
# them, up to QB7_APT_LOCK_WAIT seconds (default 600), instead of failing at once.
# Usage: scripts/install-packages.sh PACKAGE...
set -euo pipefail
missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd=sudo
wait_seconds=${QB7_APT_LOCK_WAIT:-600}
deadline=$((SECONDS + wait_seconds))
apt_get() {
    $sudo_cmd env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout="$wait_seconds" "$@"
}

# apt-get waits for the package database's locks by itself (DPkg::Lock::Timeout), but "update"
# takes the lock of the package lists without waiting (apt 2.6): it is tried again while
# another run holds that lock.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
told=false
until apt_get update -q > "$output" 2>&1; do
    if ! grep -q 'Could not get lock' "$output" || [ $SECONDS -ge $deadline ]; then
        cat "$output" >&2
        exit 100
    fi
    if ! $told; then
        echo "Another package manager holds apt's lock; waiting for it (at most ${wait_seconds} s)..." >&2
        told=true
    fi
    sleep 5
done
cat "$output"
apt_get install -y -q "${missing[@]}"
