#!/usr/bin/env bash
# The programs for 64-bit Windows, cross-built on Debian 12 with MinGW-w64 and tried under Wine:
# installs what is missing, builds build-win/ (qb7-programmer.exe, qb7.exe, the tests that need no
# pseudo-terminal), runs those tests under Wine, then qb7.exe against the native simulator on a
# pseudo-terminal that Wine maps to a COM port (read, program --verify, show, each compared with
# the native qb7, and over rfc2217:// and socket:// through ser2net), and makes the installer and the portable zip in build-win/, then installs it
# silently under Wine and starts the installed program under Xvfb.
#
# Usage: scripts/windows.sh
#   QB7_QT_MINGW        Qt 6.4.2 for MinGW: a tarball or a folder (default: the cache's, or
#                       built once from Debian's source package into the cache, about 40 minutes)
#   QB7_WINDOWS_CACHE   the cache folder (default ~/.cache/qb7-windows): Qt, the Wine prefix
#   QB7_WINDOWS_STEPS   the steps to run (default all): any of build tests e2e bench package
#                       install
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
cache=${QB7_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qb7-windows}
steps=" ${QB7_WINDOWS_STEPS:-build tests e2e bench package install} "
build=$here/build-win
native=$here/build
mkdir -p "$cache"

started=$SECONDS
declare -a timings=()
timed() { # NAME COMMAND...: runs the command and keeps its time for the summary
    local name=$1 t0=$SECONDS
    shift
    "$@"
    timings+=("$(printf '%-34s %5d s' "$name" $((SECONDS - t0)))")
}
wants() { [[ $steps == *" $1 "* ]]; }
fail() {
    echo "windows.sh: $*" >&2
    exit 1
}

# --- what is needed ------------------------------------------------------------------------------
packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 nsis xvfb xauth
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-translations-l10n cmake ninja-build g++
    ccache fonts-dejavu-core poppler-utils qt6-l10n-tools libqt6sql6-sqlite ser2net)
timed "packages" bash scripts/install-packages.sh "${packages[@]}"

# --- Qt for MinGW --------------------------------------------------------------------------------
qt_from_tarball() { # unpacks once per tarball (its size and time in the folder's name)
    local tarball=$1 key folder
    key=$(stat -c '%s-%Y' "$tarball")
    folder=$cache/qt-$key
    if [ ! -f "$folder/qt-mingw/toolchain-mingw64.cmake" ]; then
        # One unpacked tarball at a time: an older one goes.
        find "$cache" -maxdepth 1 -name 'qt-[0-9]*-[0-9]*' -exec rm -rf {} +
        mkdir -p "$folder"
        tar -xJf "$tarball" -C "$folder"
    fi
    echo "$folder/qt-mingw"
}
if [ -n "${QB7_QT_MINGW:-}" ]; then
    if [ -d "$QB7_QT_MINGW" ]; then
        qt=$(cd "$QB7_QT_MINGW" && pwd)
    elif [ -f "$QB7_QT_MINGW" ]; then
        t0=$SECONDS
        qt=$(qt_from_tarball "$(realpath "$QB7_QT_MINGW")")
        timings+=("$(printf '%-34s %5d s' "Qt for MinGW (unpack)" $((SECONDS - t0)))")
    else
        fail "QB7_QT_MINGW=$QB7_QT_MINGW is neither a folder nor a file"
    fi
else
    qt=$cache/qt-mingw
    [ -f "$qt/toolchain-mingw64.cmake" ] || timed "Qt for MinGW (build)" bash scripts/windows-qt.sh "$qt"
fi
[ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] || fail "no Qt for MinGW in $qt"

# --- Wine ----------------------------------------------------------------------------------------
export WINEPREFIX=$cache/wine WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timed "Wine prefix (first wineboot)" wineboot -i
    timeout 120 wineserver -w
fi
# Wine links the user's Documents, Desktop and the like to the home folder; here they stay in
# the prefix, so that an installation under Wine leaves nothing outside the cache.
for folder in "$WINEPREFIX/drive_c/users/$(id -un)"/*; do
    if [ -L "$folder" ]; then rm "$folder" && mkdir "$folder"; fi
done
# Wine hands a program QT_* variables only from WINEQT_* ones.
export WINEQT_QPA_PLATFORM=offscreen
# Waits for Wine to end by itself (a killed wineserver dumps its state on the way out).
wine_stop() {
    timeout 120 wineserver -w || fail "Wine did not end within 2 minutes"
}

# --- the cross-build -----------------------------------------------------------------------------
if wants build; then
    export CCACHE_BASEDIR=$here CCACHE_NOHASHDIR=1
    timed "configure build-win" cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$qt/toolchain-mingw64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR=wine
    timed "build build-win" nice cmake --build "$build" -j2
fi

# --- the tests under Wine ------------------------------------------------------------------------
if wants tests; then
    timed "tests under Wine" ctest --test-dir "$build" --output-on-failure
fi

# --- qb7.exe against the native simulator ----------------------------------------------------------
version=$(sed -n 's/^project(qb7-programmer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
work=$build/e2e
sim_pid=""
port=COM5
# Wine gives the machine's serial devices (/dev/ttyS*) the first COM names that its port map
# leaves free. COM1 to COM8, the program's names, are kept off them: each is mapped to nothing,
# apart from the one mapped to the simulator's pseudo-terminal while it runs.
ports_off() {
    local reg=$cache/ports-off.reg n
    {
        echo 'REGEDIT4'
        echo '[HKEY_LOCAL_MACHINE\Software\Wine\Ports]'
        for n in 1 2 3 4 5 6 7 8; do echo "\"COM$n\"=\"\""; done
    } >"$reg"
    wine reg import "$(winepath -w "$reg")" >/dev/null 2>&1
    wine_stop
    rm -f "$WINEPREFIX"/dosdevices/com[1-8]
}
unmap_port() {
    wine reg add 'HKLM\Software\Wine\Ports' /v "$port" /d '' /f >/dev/null 2>&1 || true
    wine_stop
    rm -f "$WINEPREFIX/dosdevices/${port,,}"
}
ser2net_pid=""
stop_ser2net() {
    if [ -n "$ser2net_pid" ]; then
        kill "$ser2net_pid" 2>/dev/null || true
        wait "$ser2net_pid" 2>/dev/null || true
        ser2net_pid=""
    fi
}
stop_sim() {
    stop_ser2net
    # Wine first: its server may hold the pseudo-terminal as its controlling terminal, and the
    # simulator's hang-up would make it dump its state.
    wine_stop
    if [ -n "$sim_pid" ]; then
        kill -INT "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
        sim_pid=""
    fi
}
cleanup() {
    stop_sim
    unmap_port
}
trap cleanup EXIT

# Starts the native simulator (qb7-sim) on a pseudo-terminal, linked as COM1 for the native qb7,
# and maps Wine's COM5 to the same pseudo-terminal, never to a device of this machine. Its files
# are named after LABEL: sim-LABEL.log (every frame), sim-LABEL.qb7 (its cells when it stops).
# Further arguments go to the simulator.
start_sim() {
    local label=$1
    shift
    (cd "$work" && exec "$native/sim/qb7-sim" --link COM1 --save "sim-$label.qb7" "$@" \
        >"sim-$label.out" 2>"sim-$label.log") &
    sim_pid=$!
    for _ in $(seq 50); do
        [ -s "$work/sim-$label.out" ] && break
        sleep 0.1
    done
    pty=$(head -n1 "$work/sim-$label.out")
    [[ $pty == /dev/pts/* ]] || fail "the simulator gave no pseudo-terminal (${pty:-nothing})"
    ports_off
    wine reg add 'HKLM\Software\Wine\Ports' /v "$port" /d "$pty" /f >/dev/null
    wine_stop # Wine takes its port map when it starts
    wine cmd /c exit >/dev/null 2>&1
    [ "$(readlink "$WINEPREFIX/dosdevices/${port,,}")" = "$pty" ] ||
        fail "Wine did not map $port to $pty"
}

# Debian's ser2net in front of the running simulator's pseudo-terminal, on a free port of
# 127.0.0.1 (its number in net_port), taking connections as ACCEPTER: "telnet(rfc2217)" or "".
listening() { # PORT: 127.0.0.1:PORT in the kernel's table of sockets, listening
    grep -q "^ *[0-9]*: 0100007F:$(printf '%04X' "$1") 00000000:0000 0A " /proc/net/tcp
}
start_ser2net() {
    local accepter=$1 config=$work/ser2net.yaml
    command -v ser2net >/dev/null || [ -x /usr/sbin/ser2net ] || fail "ser2net is not installed"
    net_port=$((20000 + RANDOM % 20000))
    while listening "$net_port"; do net_port=$((net_port + 1)); done
    printf 'connection: &terminal\n  accepter: %s%stcp(nodelay),127.0.0.1,%s\n  connector: serialdev,%s,19200e81,local\n  options:\n    chardelay: false\n' \
        "$accepter" "${accepter:+,}" "$net_port" "$pty" >"$config"
    /usr/sbin/ser2net -n -u -c "$config" -P "$work/ser2net.pid" >"$work/ser2net.out" 2>&1 &
    ser2net_pid=$!
    for _ in $(seq 100); do
        listening "$net_port" && return 0
        sleep 0.1
    done
    fail "ser2net did not listen on 127.0.0.1:$net_port: $(cat "$work/ser2net.out")"
}

native_build() {
    cmake --preset release >/dev/null
    nice cmake --build "$native" -j2 --target qb7 qb7-sim
}

# qb7.exe under Wine in the work folder, on the test line without parity: Wine refuses even
# parity on a port it maps to a pseudo-terminal (SetCommState fails with error 87; here the first
# open of a fresh pseudo-terminal passed and the next one failed).
wine_qb7() {
    (cd "$work" && QB7_TEST_LINE=8N1 QB7_ACCESS_CODE=24680 wine "$build/qb7.exe" "$@")
}
# Its register is the work folder's, never the user's own (nor a team's it may name).
native_qb7() {
    (cd "$work" && QB7_ACCESS_CODE=24680 QB7_REGISTER="$work/native-register.sqlite" \
        "$native/qb7" "$@")
}
took() { # NAME T0: keeps the time since T0 for the summary
    timings+=("$(printf '%-34s %5d s' "$1" $((SECONDS - $2)))")
}

# qb7.exe's messages with Polish letters: in a file, the native qb7's UTF-8 bytes with Windows's
# line ends; on a console (Wine's, on a pseudo-terminal, in a UTF-8 locale) the letters whole,
# wherever the console wraps the line.
polish_messages() {
    local refused=(import site.txt -o refused.qb7 --base native.qb7 --set pbx_pin=12) first
    native_qb7 export native.qb7 >"$work/site.txt"
    native_qb7 "${refused[@]}" 2>"$work/native-refused.txt" && fail "qb7 import took a short PIN"
    first=$(head -n1 "$work/native-refused.txt")
    [[ $first == *ś* ]] || fail "qb7's refusal has no Polish letter: $first"
    (cd "$work" && wine "$build/qb7.exe" "${refused[@]}") 2>"$work/windows-refused.txt" &&
        fail "qb7.exe import took a short PIN"
    sed 's/$/\r/' "$work/native-refused.txt" | cmp - "$work/windows-refused.txt" ||
        fail "qb7.exe's messages in a file are not the native qb7's bytes"
    echo "qb7.exe writes its messages into a file as UTF-8, the native qb7's bytes with CR LF"
    (cd "$work" && LC_ALL=C.UTF-8 timeout 120 script -qec "wine '$build/qb7.exe' ${refused[*]}" \
        /dev/null </dev/null >console-refused.txt) || true
    tr -d '\r\n' <"$work/console-refused.txt" | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' |
        grep -qF -- "$first" || fail "qb7.exe's message on a console is not: $first"
    echo "qb7.exe writes its messages on a console with their Polish letters"
}

e2e() {
    rm -rf "$work" && mkdir -p "$work"
    local t0
    # The port's waits for the terminal, slice by slice with the window's hook between them:
    # test_windows' tests that need a terminal, against one that sends a cell's status byte late.
    start_sim waits --fault-late-status 300
    t0=$SECONDS
    (cd "$work" && QB7_TEST_LINE=8N1 QB7_ACCESS_CODE=24680 QB7_TEST_TERMINAL_PORT=$port \
        wine "$build/test_windows.exe" -o -,tap \
        aWaitForASilentTerminalLetsTheWindowPaintAndLastsTheWholeTimeOut \
        bytesAcrossTheWaitsSlicesComeWholeAndInOrder) ||
        fail "test_windows failed against the simulator"
    took "test_windows against the simulator" $t0
    stop_sim
    # Read: the same 1024 bytes as the native qb7, and the same text from show.
    start_sim read
    t0=$SECONDS && native_qb7 read -p COM1 -o native.qb7 --trace native-read-trace.txt && took "native qb7 read" $t0
    t0=$SECONDS && wine_qb7 read -p "$port" -o windows.qb7 --trace read-trace.txt &&
        took "qb7.exe read (Wine)" $t0
    stop_sim
    cmp "$work/native.qb7" "$work/windows.qb7" || fail "qb7.exe read other bytes than qb7"
    # The simulator logged the native read, then the same frames again for qb7.exe's.
    local lines
    lines=$(wc -l <"$work/sim-read.log")
    cmp <(head -n $((lines / 2)) "$work/sim-read.log") <(tail -n $((lines / 2)) "$work/sim-read.log") ||
        fail "qb7.exe read with other frames than qb7"
    echo "qb7.exe read the same 1024 bytes as the native qb7, with the same frames"
    # The read recorded itself in the embedded register (SQLite, in Wine's user data folder).
    wine_qb7 register list --json >"$work/windows-register.json"
    grep -q "\"sha256\": \"$(sha256sum "$work/windows.qb7" | cut -d' ' -f1)\"" \
        "$work/windows-register.json" || fail "qb7.exe read left no entry in its register"
    echo "qb7.exe read left its entry, with the cells it read, in the embedded register"
    native_qb7 show native.qb7 >"$work/native-show.txt"
    wine_qb7 show windows.qb7 >"$work/windows-show.txt"
    sed 's/$/\r/' "$work/native-show.txt" | cmp - "$work/windows-show.txt" ||
        fail "qb7.exe show differs from qb7 show"
    echo "qb7.exe show gives the native qb7 show's UTF-8 bytes, with CR LF"
    wine_qb7 show windows.qb7 2>&1 >/dev/null | grep -q 'QB7_TEST_LINE=8N1' ||
        fail "qb7.exe did not tell of the test line on standard error"
    echo "qb7.exe tells of the test line on standard error"
    polish_messages
    # The printed report: its text, Polish letters and page numbers readable in the PDF (the
    # font shipped beside the program, since Wine has none of its own).
    wine_qb7 report windows.qb7 -o windows-report.pdf >/dev/null
    pdftotext "$work/windows-report.pdf" "$work/windows-report.txt"
    for expected in "Numer obiektu:" "Włamanie - czujka w salonie" "*****" "Strona 1 z "; do
        grep -qF -- "$expected" "$work/windows-report.txt" ||
            fail "qb7.exe report: \"$expected\" is not in its PDF"
    done
    echo "qb7.exe report writes a PDF whose text, Polish letters and page numbers read back"
    # Program and verify: the same frames, in the same order, as the native qb7 sends, and the
    # same cells in the terminal afterwards.
    start_sim windows-program
    t0=$SECONDS && wine_qb7 program windows.qb7 -p "$port" --verify --trace program-trace.txt &&
        took "qb7.exe program --verify (Wine)" $t0
    stop_sim
    start_sim native-program
    t0=$SECONDS && native_qb7 program native.qb7 -p COM1 --verify --trace native-program-trace.txt &&
        took "native qb7 program --verify" $t0
    stop_sim
    cmp "$work/sim-windows-program.log" "$work/sim-native-program.log" ||
        fail "qb7.exe program sent other frames than qb7"
    cmp "$work/sim-windows-program.qb7" "$work/sim-native-program.qb7" ||
        fail "qb7.exe programmed other cells than qb7"
    echo "qb7.exe program --verify sent the frames of the native qb7 and left the same cells"
    network_ports
    unmap_port
}

# qb7.exe on a terminal behind a network serial server (Winsock under Wine, ser2net on Linux):
# a read over rfc2217:// with the native read's bytes and frames, a programming over socket://
# that leaves the native programming's cells.
network_ports() {
    start_sim network-read
    start_ser2net "telnet(rfc2217)"
    local t0=$SECONDS
    wine_qb7 read -p "rfc2217://127.0.0.1:$net_port" -o network.qb7 --no-register ||
        fail "qb7.exe could not read over rfc2217://"
    took "qb7.exe read rfc2217:// (Wine)" $t0
    stop_sim
    cmp "$work/native.qb7" "$work/network.qb7" || fail "qb7.exe read other bytes over rfc2217://"
    cmp <(head -n $(($(wc -l <"$work/sim-read.log") / 2)) "$work/sim-read.log") \
        "$work/sim-network-read.log" || fail "qb7.exe read over rfc2217:// with other frames"
    echo "qb7.exe read over rfc2217:// through ser2net the native read's bytes, with its frames"
    start_sim network-program
    start_ser2net ""
    wine_qb7 program windows.qb7 -p "socket://127.0.0.1:$net_port" --verify --no-register ||
        fail "qb7.exe could not program over socket://"
    stop_sim
    cmp "$work/sim-native-program.qb7" "$work/sim-network-program.qb7" ||
        fail "qb7.exe programmed other cells over socket://"
    echo "qb7.exe program --verify over socket:// through ser2net left the native programming's cells"
}

# The time of a run against its wire floor, from its trace: each cell exchange takes at least
# its 5 ms pause (longer than its bytes on the wire at 19200 baud), the end of programming its
# 100 ms; the Wine start before the first exchange is not counted. It tells, and fails nothing:
# a time depends on the machine's load.
bench() {
    local trace=$1 name=$2 median
    # The median cell exchange, which a busy machine's stalls do not move.
    median=$(awk '/ (read|write) cell / { if (seen) print $1 - last; seen = 1 } { last = $1 }' \
        "$trace" | sort -n | awk '{ v[NR] = $1 } END { print NR ? v[int((NR + 1) / 2)] : 0 }')
    awk -v name="$name" -v median="$median" '
        { ms = $1 + 0; if (NR == 1) first = ms; last = ms }
        / (read|write) cell / { floor += 5.0; cells++ }
        / end of programming / { floor += 100.0 }
        END {
            if (!cells) { print name ": no cell exchanges"; exit }
            spent = last - first
            printf "%s: %d cell exchanges in %.0f ms, floor %.0f ms, ratio %.2f%s; median exchange %d ms\n",
                   name, cells, spent, floor, spent / floor,
                   (spent > 1.10 * floor) ? " (over 1.10)" : "", median
        }' "$trace"
}

if wants e2e || wants bench; then
    [ -x "$native/qb7" ] && [ -x "$native/sim/qb7-sim" ] || timed "native qb7 and qb7-sim" native_build
    timed "end-to-end under Wine" e2e
    if wants bench; then
        bench "$work/read-trace.txt" "qb7.exe read under Wine"
        bench "$work/program-trace.txt" "qb7.exe program --verify under Wine"
        bench "$work/native-read-trace.txt" "native qb7 read"
        bench "$work/native-program-trace.txt" "native qb7 program --verify"
    fi
fi

# --- the installer and the portable zip ---------------------------------------------------------
setup=$build/qb7-programmer-$version-setup.exe
zip=$build/qb7-programmer-$version-win64.zip
package() {
    local stage=$build/stage
    rm -rf "$stage"
    cmake --install "$build" --prefix "$stage" --component programs >/dev/null
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
        packaging/windows/installer.nsi
    rm -f "$zip"
    mv "$stage" "$build/qb7-programmer-$version"
    (cd "$build" && cmake -E tar cf "$zip" --format=zip "qb7-programmer-$version")
    rm -rf "$build/qb7-programmer-$version"
    echo "installer: $setup ($(du -k "$setup" | cut -f1) kB); zip: $zip ($(du -k "$zip" | cut -f1) kB)"
}
if wants package; then
    timed "installer and zip" package
fi

# --- the installer under Wine, and the installed program's window --------------------------------
installed="$WINEPREFIX/drive_c/Program Files/Programator QB7"
install_check() {
    wine "$setup" /S
    wine_stop
    for file in qb7-programmer.exe qb7.exe Qt6Widgets.dll Qt6PrintSupport.dll Qt6Network.dll platforms/qwindows.dll \
        styles/qwindowsvistastyle.dll translations/qtbase_pl.qm fonts/DejaVuSans.ttf prog_qb7.html \
        raport-strona-1.png Odinstaluj.exe; do
        [ -f "$installed/$file" ] || fail "the installer left out $file"
    done
    local user_docs="$WINEPREFIX/drive_c/users/$(id -un)/Documents/QB7"
    [ -d "$user_docs" ] || fail "the installer made no Documents\\QB7 folder"
    find "$WINEPREFIX/drive_c/users" -name 'Programator QB7.lnk' | grep -q . ||
        fail "the installer made no Start-menu entry"
    # The installed program shows its window on the windows platform under Xvfb.
    (cd "$user_docs" && WINEQT_QPA_PLATFORM=windows xvfb-run -a \
        wine "$installed/qb7-programmer.exe" --exit-when-shown) ||
        fail "the installed qb7-programmer.exe did not show its window"
    echo "installed silently; the installed program showed its window"
    wine "$installed/Odinstaluj.exe" /S
    wine_stop
    [ ! -e "$installed" ] || fail "the uninstaller left $installed"
    [ -d "$user_docs" ] || fail "the uninstaller removed the working folder"
    echo "uninstalled silently; the working folder stays"
}
if wants install; then
    timed "silent install and window (Wine)" install_check
fi

trap - EXIT
cleanup
echo
echo "Windows build and Wine runs: done in $((SECONDS - started)) s"
printf '  %s\n' "${timings[@]}"
