#!/usr/bin/env bash
# Runs clang-tidy (the checks of the root .clang-tidy) over the sources of src, sim, tests, bench
# and fuzz and the project's own headers they include (Qt's and the generated ones left out);
# any finding fails. The preset "tidy" (build-tidy/) gives every source its own entry in
# compile_commands.json; of its build only the generated headers (uic, moc) are made.
# Usage: scripts/tidy.sh [-jJOBS] [SOURCE...]
# Without sources, all of them; JOBS clang-tidy processes at a time (default: one per processor).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
case "${1:-}" in
-j[0-9]*) jobs=${1#-j}; shift ;;
-*) echo "usage: scripts/tidy.sh [-jJOBS] [SOURCE...]" >&2; exit 2 ;;
esac

# clang: the preset compiles with it, so that the flags are the ones clang-tidy understands.
packages=(clang clang-tidy g++ qt6-base-dev qt6-serialport-dev cmake ninja-build python3)
bash "$here/scripts/install-packages.sh" "${packages[@]}"
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)

cd "$here"
build=$here/build-tidy
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake --preset tidy && cmake --build --preset tidy --target autogen -j"$jobs"; } > "$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi

escape() { sed 's/[][\.*^$+?(){}|]/\\&/g' <<< "$1"; }
root=$(escape "$here")
if [ $# -gt 0 ]; then
    wanted=()
    for f in "$@"; do wanted+=("$(escape "$(realpath -- "$f")")"); done
    files="^($(IFS='|'; echo "${wanted[*]}"))\$"
else
    files="^$root/(src|sim|tests|bench|fuzz)/"
fi
# The layers' include roots are links into src/: a header seen through them is the project's own.
headers="^$root/(src|sim|tests|bench|fuzz|build-tidy/layers)/"

# The sources of the compilation database that the pattern takes, as run-clang-tidy picks them.
mapfile -t sources < <(python3 - "$build/compile_commands.json" "$files" << 'EOF'
import json, os, re, sys
entries = json.load(open(sys.argv[1]))
pattern = re.compile(sys.argv[2])
names = {os.path.normpath(os.path.join(e["directory"], e["file"])) for e in entries}
print("\n".join(sorted(n for n in names if pattern.search(n))))
EOF
)
if [ ${#sources[@]} -eq 0 ] || [ -z "${sources[0]}" ]; then
    echo "Tidy: no source of build-tidy/compile_commands.json matches $*" >&2
    exit 2
fi

status=0
if [ -n "$runner" ]; then
    "$runner" -quiet -clang-tidy-binary "$tidy" -p "$build" -j "$jobs" -header-filter="$headers" \
        "$files" > "$log" 2>&1 || status=$?
else
    printf '%s\0' "${sources[@]}" |
        xargs -0 -n 1 -P "$jobs" "$tidy" --quiet -p "$build" --header-filter="$headers" \
            > "$log" 2>&1 || status=$?
fi
# Headers are named by their place in src/ rather than through a layer's include root. Left out:
# the colours, each file's command line and clang's count of the diagnostics that the checks' list
# and the header filter suppressed.
sed -i -e 's/\x1b\[[0-9;]*m//g' -e "s|$root/build-tidy/layers/[a-z]*/|$here/src/|g" \
    -e '/^[^ ]*clang-tidy[-0-9]* .* -p[= ]/d' \
    -e '/^[0-9]* warnings\{0,1\}\( and [0-9]* errors\{0,1\}\)\{0,1\} generated\.$/d' "$log"
cat "$log"
# A header's finding counts once, however many sources include it.
findings=$({ grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error): ' "$log" || true; } | sort -u | wc -l)
echo "Tidy: ${#sources[@]} sources, $findings findings ($("$tidy" --version | grep -o 'version [0-9.]*'))"
[ "$status" -eq 0 ] && [ "$findings" -eq 0 ]
