#!/usr/bin/env bash
# Lists the C++ sources of src, sim, tests, bench and fuzz that clang-format (the root
# .clang-format) would change, and fails when there is any. --fix reformats them in place.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
fix=false
if [ "${1:-}" = --fix ]; then
    fix=true
elif [ $# -gt 0 ]; then
    echo "usage: scripts/check-format.sh [--fix]" >&2
    exit 2
fi

# Debian 12's clang-format is version 14; another version lays some constructs out differently.
bash "$here/scripts/install-packages.sh" clang-format
format=$(command -v clang-format-14 || command -v clang-format)

cd "$here"
# Build folders and generated sources are not ours to format.
mapfile -d '' files < <(find src sim tests bench fuzz \
    -type d \( -name 'build*' -o -name '*_autogen' -o -name generated \) -prune \
    -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

# One clang-format per file, as many at a time as there are processors; prints the files whose
# formatted text differs from what is on disk.
mapfile -t deviating < <(printf '%s\0' "${files[@]}" |
    xargs -0 -n 8 -P "$(nproc)" sh -c \
        'for f; do "$0" --style=file "$f" | cmp -s - "$f" || echo "$f"; done' "$format" |
    sort)

if [ ${#deviating[@]} -eq 0 ]; then
    echo "Format: all ${#files[@]} sources as clang-format lays them out"
    exit 0
fi
if $fix; then
    "$format" --style=file -i "${deviating[@]}"
    printf 'Reformatted: %s\n' "${deviating[@]}"
    exit 0
fi
printf '%s\n' "${deviating[@]}"
echo "Format: ${#deviating[@]} of ${#files[@]} sources differ from clang-format's layout" \
    "($("$format" --version | grep -o 'version [0-9.]*')); scripts/check-format.sh --fix" \
    "reformats them" >&2
exit 1
