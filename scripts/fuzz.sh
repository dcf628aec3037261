#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UBSan) in build-fuzz (preset "fuzz") and
# runs each one for SECONDS on its seed corpus in fuzz/corpus/<target>. New inputs go to
# build-fuzz/corpus, so the checked-in corpus only changes by hand. Usage: scripts/fuzz.sh SECONDS [target...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS [target...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_settings fuzz_config fuzz_sim_frames fuzz_link fuzz_mask fuzz_import fuzz_model fuzz_telnet)
build=$here/build-fuzz

packages=(clang libclang-rt-14-dev qt6-base-dev qt6-serialport-dev cmake ninja-build ccache)
bash "$here/scripts/install-packages.sh" "${packages[@]}"

# The preset "fuzz": clang, Debug for the assertions, -O1 for a fast run and readable stacks.
cd "$here"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
# Leaks are looked for (after each input until libFuzzer gives up on a target that keeps caches,
# and always at exit); the system libraries' own are suppressed.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/fuzz/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for target in "${targets[@]}"; do
    found=$build/corpus/$target
    mkdir -p "$found" "$build/findings/$target"
    echo "== $target: $seconds s"
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
        "$found" "$here/fuzz/corpus/$target"
done
