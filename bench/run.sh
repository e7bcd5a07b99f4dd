#!/usr/bin/env bash
# Builds the program and its benchmarks (Release, in a folder of their own), runs every
# benchmark on a private X server and prints the table of figures against their baselines.
#
#   bench/run.sh [RUNS]
#
# RUNS (default 7) is how many samples each median is taken over. QUORVANE_BENCH_DIR picks the
# build folder (default build-bench). The raw samples are kept in that folder, under bench-results/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${QUORVANE_BENCH_DIR:-$root/build-bench}
runs=${1:-7}

for tool in cmake Xvfb dbus-daemon valgrind; do
    command -v "$tool" >/dev/null || {
        echo "bench: $tool is missing (tools/install-deps.sh installs it)" >&2
        exit 1
    }
done

mkdir -p "$build"
echo "Building (Release) in $build ..." >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BENCH=ON >"$build/bench-configure.log" 2>&1 ||
    { cat "$build/bench-configure.log" >&2; exit 1; }
cmake --build "$build" -j"$(nproc)" --target quorvane applause bench_minimal bench_mapwatch bench_firstframe \
    bench_session bench_startcheck bench_effects >"$build/bench-build.log" 2>&1 || { tail -40 "$build/bench-build.log" >&2; exit 1; }

results=$build/bench-results
rm -rf "$results"
mkdir -p "$results"
work=$(mktemp -d)
xvfb=
bus=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A server of our own, on the first free display, with no window manager.
exec {displayfd}>"$work/display"
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
exec {displayfd}>&-
[ -s "$work/display" ] || { echo "bench: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
# The user's own options, best scores and scale settings stay out of the figures.
export XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_FONT_DPI QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_NO_GLIB

# One session bus for every program of the run: without one, Qt's accessibility bridge tries
# to start a bus in each, and that costs all of them alike but says nothing about them.
bus_info=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus_info")
bus=$(sed -n 2p <<<"$bus_info")

cd "$build"
log=$results/programs.log

# The time of the first "map WHEN WxH NAME" line whose size or name (spaces kept) is $2.
mapAt() {
    awk -v want="$2" '$1 == "map" {
        name = substr($0, length($1 " " $2 " " $3 " ") + 1)
        if ($3 == want || name == want) { print $2; exit }
    }' "$1"
}
peakKb() { awk '$1 == "end" { print $4 }' "$1"; }
frameAt() { awk '$1 == "frame" { print $2; exit }' "$1"; }

echo "Start-up and memory, $runs runs after one to warm the caches ..." >&2
# Each start also notes the first whole frame: the moment the program has sent every pixel of
# its 450 x 283 window to the server (bench_firstframe, preloaded into it).
frame=(--frame-size 450x283 --frame-shim "$build/libbench_firstframe.so")
for run in $(seq 0 "$runs"); do
    ./bench_mapwatch "${frame[@]}" -- ./bench_minimal >"$work/m" 2>>"$log"
    ./bench_mapwatch "${frame[@]}" -- ./bench_minimal --text >"$work/mt" 2>>"$log"
    ./bench_mapwatch "${frame[@]}" --until-name " Quorvane" -- ./quorvane >"$work/q" 2>>"$log"
    ./bench_mapwatch --wait -- ./bench_minimal --leave >"$work/mm" 2>>"$log"
    ./bench_mapwatch --wait -- ./bench_minimal --text --leave >"$work/mmt" 2>>"$log"
    rm -rf "$XDG_CONFIG_HOME"
    ./bench_mapwatch --wait --timeout 120 -- ./bench_session >"$work/s" 2>>"$log" ||
        { echo "bench: the scripted session failed" >&2; cat "$work/s" >&2; exit 1; }
    # The same session with Options > Sound off: what the sound library adds to the peak.
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME/Quorvane"
    printf '[Settings]\nSound%%20Option=False\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
    ./bench_mapwatch --wait --timeout 120 -- ./bench_session >"$work/s0" 2>>"$log" ||
        { echo "bench: the scripted session without sound failed" >&2; cat "$work/s0" >&2; exit 1; }
    rm -rf "$XDG_CONFIG_HOME"
    [ "$run" -eq 0 ] && continue
    minimal=$(mapAt "$work/m" 450x283)
    splash=$(mapAt "$work/q" 450x283)
    main=$(mapAt "$work/q" " Quorvane")
    {
        echo "start_minimal $minimal"
        echo "start_minimal_text $(mapAt "$work/mt" 450x283)"
        echo "start_splash $splash"
        echo "start_main $main"
        echo "frame_minimal $(frameAt "$work/m")"
        echo "frame_minimal_text $(frameAt "$work/mt")"
        echo "frame_splash $(frameAt "$work/q")"
        echo "peak_minimal $(peakKb "$work/mm")"
        echo "peak_minimal_text $(peakKb "$work/mmt")"
        echo "peak_session $(peakKb "$work/s")"
        echo "peak_session_quiet $(peakKb "$work/s0")"
        echo "peak_to_main $(peakKb "$work/q")"
    } >>"$results/samples"
done

# Instructions up to the first map request: callgrind counts the same for the same binary
# whatever else the machine is doing. It writes the count so far just before the program first
# calls xcb_map_window (the part ".1"), so what the program does after asking for the map, until
# the stop signal lands, is not counted. Each program is then stopped (SIGTERM) once its window
# is mapped.
instructions() {
    local out=$work/callgrind.$1
    shift
    rm -f "$out" "$out".*
    ./bench_mapwatch --timeout 120 -- valgrind --tool=callgrind --callgrind-out-file="$out" \
        --dump-before=xcb_map_window "$@" >/dev/null 2>>"$log" || true
    awk '/^summary:|^totals:/ { print $2; exit }' "$out.1"
}
echo "Instructions to the first map request (callgrind) ..." >&2
for run in 1 2 3; do
    {
        echo "instr_minimal $(instructions minimal ./bench_minimal)"
        echo "instr_minimal_text $(instructions text ./bench_minimal --text)"
        echo "instr_splash $(instructions quorvane ./quorvane)"
    } >>"$results/samples"
done

echo "Burst, slide and shuffle ..." >&2
./bench_effects "$runs" >>"$results/samples" 2>>"$log"

echo "What start-up pays for ..." >&2
QUORVANE_BENCH_SMAPS=$work/minimal.smaps ./bench_mapwatch --wait -- ./bench_minimal --leave >/dev/null 2>>"$log"
./bench_startcheck "$work/start" >"$results/late-objects" 2>>"$log"
cp "$work/minimal.smaps" "$work/start.splash" "$work/start.main" "$results/"
# The libraries that come only with the event-sound library, whose one use is the applause: the
# program loads it, and it its sound-server backend, on the first applause.
# (awk reads to the end: leaving early would end ldconfig with SIGPIPE, and the script with it)
canberra=$(ldconfig -p | awk '!found && /libcanberra\.so\.0 / { print $NF; found = 1 }')
backends=$(ls "$(dirname "$canberra")"/libcanberra-0.*/libcanberra-*.so 2>/dev/null || true)
ldd ./bench_minimal | awk '$3 ~ /^\// { print $3 }' | xargs -r readlink -f | sort -u >"$work/libs.minimal"
{
    for library in $canberra $backends; do
        echo "$library"
        ldd "$library" | awk '$3 ~ /^\// { print $3 }'
    done
} | xargs -r readlink -f | sort -u | comm -23 - "$work/libs.minimal" >"$work/libs.sound"

# Where a whole session's megabytes go: its mappings as it ends, against the one-label window's.
rm -rf "$XDG_CONFIG_HOME"
QUORVANE_BENCH_SMAPS=$work/session.smaps ./bench_mapwatch --wait --timeout 120 -- ./bench_session \
    >/dev/null 2>>"$log" || true
QUORVANE_BENCH_SMAPS=$work/minimal-text.smaps ./bench_mapwatch --wait -- ./bench_minimal --text --leave \
    >/dev/null 2>>"$log"
rm -rf "$XDG_CONFIG_HOME"
cp "$work/session.smaps" "$work/minimal-text.smaps" "$results/" 2>/dev/null || true

# Files and sockets of later moments that start-up must not touch, up to the main window.
if command -v strace >/dev/null; then
    strace -f -qq -e trace=openat,connect -o "$work/trace" \
        ./bench_mapwatch --until-name " Quorvane" -- ./quorvane >/dev/null 2>>"$log" || true
    {
        for file in Applause.wav Quorvane.hlp; do
            echo "- $file opened: $(grep -c "$file" "$work/trace" || true) times"
        done
        echo "- connections to a sound server: $(grep -c -E 'connect\(.*pulse' "$work/trace" || true)"
    } >"$results/late-files"
else
    echo "- (strace is not installed: files opened at start-up not checked)" >"$results/late-files"
fi

{
    echo "Measured $(date) on $(nproc) cores ($(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)),"
    echo "Qt $(awk -F'"' '/QT_VERSION_STR/ { print $2; exit }' /usr/include/x86_64-linux-gnu/qt6/QtCore/qconfig.h 2>/dev/null || true),"
    echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end of the run."
    echo
} >"$results/header"

# The table: medians of per-run ratios, each run's program figure over the baseline of that run.
awk -v runs="$runs" '
function median(list,    n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
# Median of the quotients a[i] / b[i] (or of a[i] - c, then over b[i]).
function ratios(a, b,    n, x, y, i, list) {
    n = split(v[a], x, " "); split(v[b], y, " ")
    for (i = 1; i <= n; ++i) list = list " " x[i] / y[i]
    return median(list)
}
function differences(a, b, c,    n, x, y, i, list) {
    n = split(v[a], x, " "); split(v[b], y, " ")
    for (i = 1; i <= n; ++i) list = list " " (x[i] - y[i] - c)
    return median(list)
}
function m(k) { return median(v[k]) }
function row(what, program, baseline, ratio, goal, verdict) {
    printf "| %s | %s | %s | %s | %s | %s |\n", what, program, baseline, ratio, goal, verdict
}
function check(value, limit) { return value <= limit ? "met" : "MISSED" }
{ v[$1] = v[$1] " " $2 }
END {
    print "| figure | Quorvane | baseline | ratio | goal | |"
    print "|---|---|---|---|---|---|"
    r = ratios("start_splash", "start_minimal_text")
    row("start-up: exec to splash mapped", sprintf("%.1f ms", m("start_splash")),
        sprintf("%.1f ms (one label)", m("start_minimal_text")), sprintf("%.2f", r), "<= 1.00", check(r, 1.00))
    r = ratios("start_splash", "start_minimal")
    row("start-up, against an empty window", sprintf("%.1f ms", m("start_splash")),
        sprintf("%.1f ms (empty)", m("start_minimal")), sprintf("%.2f", r), "", "")
    r = ratios("frame_splash", "frame_minimal_text")
    row("first whole frame: exec to the splash fully sent", sprintf("%.1f ms", m("frame_splash")),
        sprintf("%.1f ms (one label)", m("frame_minimal_text")), sprintf("%.2f", r), "<= 1.00", check(r, 1.00))
    r = ratios("frame_splash", "frame_minimal")
    row("first whole frame, against an empty window", sprintf("%.1f ms", m("frame_splash")),
        sprintf("%.1f ms (empty)", m("frame_minimal")), sprintf("%.2f", r), "", "")
    r = ratios("instr_splash", "instr_minimal_text")
    row("instructions to the first map request (callgrind)", sprintf("%.1f M", m("instr_splash") / 1e6),
        sprintf("%.1f M (one label)", m("instr_minimal_text") / 1e6), sprintf("%.2f", r), "<= 1.05", check(r, 1.05))
    row("instructions to the first map request, empty window", "", sprintf("%.1f M (empty)", m("instr_minimal") / 1e6), "", "", "")
    d = differences("start_main", "start_splash", 1000)
    n = split(v["start_main"], x, " "); split(v["start_splash"], y, " ")
    lo = 1e9; hi = -1e9; within = 0
    for (i = 1; i <= n; ++i) {
        e = x[i] - y[i] - 1000; if (e < lo) lo = e; if (e > hi) hi = e
        if (e >= 0 && e <= 30) ++within
    }
    # Early is a miss too: the splash was cut short of its second.
    row("splash mapped to main mapped, less 1000 ms", sprintf("%.1f ms (from %.0f to %.0f)", d, lo, hi), "", "",
        "0 to 30 ms", "")
    row("runs with splash to main within 0 to 30 ms", sprintf("%d of %d", within, n), "", "",
        ">= 9 in 10", within >= 0.9 * n ? "met" : "MISSED")
    r = ratios("peak_to_main", "peak_minimal_text")
    row("memory at the main window, idle (peak up to it)", sprintf("%.1f MB", m("peak_to_main") / 1024),
        sprintf("%.1f MB (one label)", m("peak_minimal_text") / 1024), sprintf("%.2f", r), "<= 1.05", check(r, 1.05))
    r = ratios("peak_session", "peak_minimal_text")
    row("peak memory, whole session with sound", sprintf("%.1f MB", m("peak_session") / 1024),
        sprintf("%.1f MB (one label)", m("peak_minimal_text") / 1024), sprintf("%.2f", r), "<= 1.20", check(r, 1.20))
    r = ratios("peak_session_quiet", "peak_minimal")
    row("peak memory, whole session with Sound off", sprintf("%.1f MB", m("peak_session_quiet") / 1024),
        sprintf("%.1f MB (minimal)", m("peak_minimal") / 1024), sprintf("%.2f", r), "", "")
    r = ratios("peak_session", "peak_minimal")
    row("peak memory, whole session, against an empty window", sprintf("%.1f MB", m("peak_session") / 1024),
        sprintf("%.1f MB (empty)", m("peak_minimal") / 1024), sprintf("%.2f", r), "", "")
    r = ratios("burst_program", "burst_bare")
    row("burst: ExplodeForm 500 steps, whole", sprintf("%.1f ms", m("burst_program")),
        sprintf("%.1f ms (bare overlay)", m("burst_bare")), sprintf("%.2f", r), "", "")
    r = ratios("burst_program_loop", "burst_bare_loop")
    row("burst: the 5,000 rectangles", sprintf("%.1f ms", m("burst_program_loop")),
        sprintf("%.1f ms (bare overlay loop)", m("burst_bare_loop")), sprintf("%.2f", r), "<= 1.05", check(r, 1.05))
    r = ratios("burst_program", "burst_memory")
    row("burst against the in-memory floor", sprintf("%.1f ms", m("burst_program")),
        sprintf("%.1f ms (QImage)", m("burst_memory")), sprintf("%.1f", r), "", "")
    r = ratios("burst_program", "burst_server_loop")
    row("burst against X server-side fills (Xlib)", sprintf("%.1f ms", m("burst_program")),
        sprintf("%.1f ms (XFillRectangle)", m("burst_server_loop")), sprintf("%.1f", r), "", "")
    s = m("slide_step_beyond_ms"); r = ratios("slide_step_beyond_ms", "slide_bare_step_beyond_ms")
    row(sprintf("slide: per step beyond the 5 ms wait (%d steps)", m("slide_steps")), sprintf("%.3f ms", s),
        sprintf("%.3f ms (bare QLabel)", m("slide_bare_step_beyond_ms")), sprintf("%.2f", r), "<= 1.10", check(r, 1.10))
    row("slide: of which the sleep overshoots", sprintf("%.3f ms", m("slide_sleep_overshoot_ms")), "", "", "", "")
    r = ratios("slide_step_awake_ms", "slide_bare_step_awake_ms")
    row("slide: awake per step", sprintf("%.3f ms", m("slide_step_awake_ms")),
        sprintf("%.3f ms (bare QLabel)", m("slide_bare_step_awake_ms")), sprintf("%.2f", r), "", "")
    for (i = 1; i <= 2; ++i) {
        n = i == 1 ? 27 : 39
        r = ratios("shuffle" n "_draws", "shuffle" n "_expected")
        row(sprintf("shuffle: draws per LabelRandom, n = %d", n), sprintf("%.1f", m("shuffle" n "_draws")),
            sprintf("%.1f (n H(n))", m("shuffle" n "_expected")), sprintf("%.3f", r), "", "")
        r = ratios("shuffle" n "_us", "shuffle" n "_bare_us")
        row(sprintf("shuffle: time per drawSlots, n = %d", n), sprintf("%.2f us", m("shuffle" n "_us")),
            sprintf("%.2f us (Fisher-Yates)", m("shuffle" n "_bare_us")), sprintf("%.0f", r), "", "")
    }
    row("shuffle: whole LabelRandom on a board, n = 27", sprintf("%.1f us", m("labelrandom27_us")), "", "", "", "")
    printf "\nMedians of %d runs; each ratio is the median of the per-run ratios.\n", runs
}' "$results/samples" >"$results/table"

# Resident memory of each library at a moment, from a copy of /proc/<pid>/smaps.
rssByFile() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "" ; next }
         /^Rss:/ && name ~ /^\// { rss[name] += $2 }
         END { for (n in rss) print n, rss[n] }' "$1" | sort
}
rssByFile "$work/minimal.smaps" >"$work/rss.minimal"
rssByFile "$work/start.splash" >"$work/rss.splash"
{
    echo
    echo "What start-up has made by the time the splash is on the screen (0 is right):"
    echo
    awk '$1 == "splash" { if ($2 ~ /^mapped:/) printf "- %s mapped: %d\n", substr($2, 8), $3
                          else printf "- %s objects: %d\n", $2, $3 }' "$results/late-objects"
    echo
    echo "Up to the main window on the screen (0 is right):"
    echo
    awk '$1 == "main" { if ($2 ~ /^mapped:/) printf "- %s mapped: %d\n", substr($2, 8), $3
                        else printf "- %s objects: %d\n", $2, $3 }' "$results/late-objects"
    cat "$results/late-files"
    echo
    echo "Files mapped when the splash is on the screen that a bare Qt window does not map:"
    echo
    join -v1 "$work/rss.splash" "$work/rss.minimal" | sort -k2,2nr |
        awk -v sound="$work/libs.sound" '
            BEGIN { while ((getline l < sound) > 0) s[l] = 1 }
            { kb[NR] = $2; name[NR] = $1; total += $2; if ($1 in s) { soundKb += $2; soundN++ } }
            END {
                for (i = 1; i <= NR && i <= 12; ++i) {
                    what = name[i] ~ /bench_startcheck$/ ? "the program'"'"'s own code" : name[i]
                    printf "- %s: %d KB%s\n", what, kb[i], name[i] in s ? " (sound library)" : ""
                }
                printf "- ... %d files in all, %.1f MB; of them %d come only with the sound library: %.1f MB\n", NR, total / 1024, soundN, soundKb / 1024
            }'
} >"$results/startup"

# Where the session's megabytes go, mapping by mapping, against the one-label window's: resident
# memory by file, with the heap and the other anonymous memory as lines of their own.
rssByMapping() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anonymous]"; next }
         /^Rss:/ { rss[name] += $2 }
         END { for (n in rss) print n, rss[n] }' "$1" | sort
}
if [ -s "$work/session.smaps" ] && [ -s "$work/minimal-text.smaps" ]; then
    rssByMapping "$work/session.smaps" >"$work/rss.session"
    rssByMapping "$work/minimal-text.smaps" >"$work/rss.minimal-text"
    {
        echo
        echo "Where a whole session's resident memory goes as it ends, against the one-label window"
        echo "(KB, largest differences first):"
        echo
        join -a1 -e 0 -o 0,1.2,2.2 "$work/rss.session" "$work/rss.minimal-text" |
            awk -v sound="$work/libs.sound" '
                BEGIN { while ((getline l < sound) > 0) s[l] = 1 }
                { d = $2 - $3; if (d > 0) { print d, $1, $2, $3 } ; total += d; if ($1 in s) soundKb += d }
                END { printf "total %d\n", total > "/dev/stderr"; printf "sound %d\n", soundKb > "/dev/stderr" }' 2>"$work/session.totals" |
            sort -k1,1nr | head -n 14 |
            awk -v sound="$work/libs.sound" '
                BEGIN { while ((getline l < sound) > 0) s[l] = 1 }
                { what = $2 ~ /bench_session$/ ? "the program'"'"'s own code" : $2
                  printf "- %s: +%d KB (%d against %d)%s\n", what, $1, $3, $4, $2 in s ? " (sound library)" : "" }'
        awk '$1 == "total" { t = $2 } $1 == "sound" { s = $2 }
             END { printf "- in all +%.1f MB, of which the sound library +%.1f MB\n", t / 1024, s / 1024 }' "$work/session.totals"
    } >>"$results/startup"
fi
cat "$results/header" "$results/table" "$results/startup" | tee "$results/table.md"
