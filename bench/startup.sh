#!/usr/bin/env bash
# Start-up benchmark of the two game programs (not a test). Each one is started on a private
# Xvfb display; the script reports the time until its window is mapped, its peak resident memory
# and the CPU time it uses while it sits idle for 10 seconds (an idle game should use none).
#
# Usage: bench/startup.sh [build directory]   (default: build)
# Needs: xvfb, xdotool (the README's set-up installs neither; apt-get install xvfb xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
idle_seconds=10
runs=${RUNS:-3}

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing" >&2; exit 1; }
done

display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

now_ms() { date +%s%3N; }
clock_ticks=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Milliseconds from start to a mapped window of the process; -1 when none shows in 10 s.
wait_for_window() {
    local pid=$1 started=$2
    for _ in $(seq 2000); do
        if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
            echo $(($(now_ms) - started))
            return
        fi
        sleep 0.005
    done
    echo -1
}

# One run: "shown_ms peak_kb idle_cpu_ms".
measure() {
    local program=$1 started pid shown before after peak
    started=$(now_ms)
    "$program" >/dev/null 2>&1 &
    pid=$!
    shown=$(wait_for_window "$pid" "$started")
    sleep 1
    before=$(cpu_ticks "$pid")
    sleep "$idle_seconds"
    after=$(cpu_ticks "$pid")
    peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$shown $peak $(((after - before) * 1000 / clock_ticks))"
}

printf '%-10s %18s %16s %22s\n' program "window shown (ms)" "peak RSS (MiB)" "idle CPU in ${idle_seconds} s (ms)"
for name in mfc/DravelMFC wtl/DravelWTL; do
    program=$build/game/$name
    [ -x "$program" ] || { echo "startup.sh: $program is not built" >&2; exit 1; }
    shown=() peaks=() idle=()
    for _ in $(seq "$runs"); do
        read -r s p c < <(measure "$program")
        shown+=("$s") peaks+=("$p") idle+=("$c")
    done
    median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
    printf '%-10s %18s %16.1f %22s\n' "$(basename "$name")" "$(median "${shown[@]}")" \
        "$(awk -v kb="$(median "${peaks[@]}")" 'BEGIN { print kb / 1024 }')" "$(median "${idle[@]}")"
done
echo "(medians of $runs runs each)"
