# Sourced by the build scripts: takes "--preset NAME" or a build folder off the arguments. A preset
# of CMakePresets.json builds in its own folder; a folder (default: $folder if the script set one,
# else build/) is configured with the preset "release" (or $preset when the script sets one). Sets the arguments of the three steps:
#   cmake "${configure[@]}" "$@"; cmake --build "${build[@]}"; ctest "${tests[@]}"
preset=${preset:-release}
if [ "${1:-}" = --preset ]; then
    preset=${2:?--preset needs a name from CMakePresets.json}
    shift 2
    configure=(--preset "$preset")
    build=(--preset "$preset")
    tests=(--preset "$preset")
else
    folder=${folder:-$here/build}
    if [ $# -gt 0 ]; then
        folder=$(realpath -m -- "$1")
        shift
    fi
    configure=(--preset "$preset" -B "$folder")
    build=("$folder")
    tests=(--test-dir "$folder" --output-on-failure -j2)
fi
