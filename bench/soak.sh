#!/usr/bin/env bash
# bench/soak.sh [cycles] [asan build dir]: unplugs and replugs a simulated limiter
# (limitersim, its own process) again and again while limiterconfig, built with
# AddressSanitizer, runs against it. Every cycle must reconnect; after each
# reconnect the window's open file descriptors and threads must be back at their
# count after the first connection; at the end the window quits on SIGTERM and
# LeakSanitizer must find no leak. Prints its figures; exit 1 on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
cycles=${1:-100}
dir=${2:-build-asan}
if [ ! -x "$dir/app/limiterconfig" ] || [ ! -x "$dir/sim/limitersim" ]; then
  bash scripts/build.sh "$dir" -DSANITIZE=address,undefined -DCMAKE_BUILD_TYPE=Debug >/dev/null || exit 1
fi
work=$(mktemp -d)
sim_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null
  exec 3>&- 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  cp "$work/app.log" "${TMPDIR:-/tmp}/soak-failed.log" 2>/dev/null && echo "window log: ${TMPDIR:-/tmp}/soak-failed.log"
  tail -n 20 "$work/app.log" 2>/dev/null
  exit 1
}

mkdir "$work/root"
mkfifo "$work/sim.in"
"$dir/sim/limitersim" --root "$work/root" --model VRK3TS <"$work/sim.in" >"$work/sim.out" 2>&1 &
sim_pid=$!
exec 3>"$work/sim.in"
for _ in $(seq 1 200); do grep -q "ready at" "$work/sim.out" && break; sleep 0.05; done
grep -q "ready at" "$work/sim.out" || fail "limitersim did not start: $(cat "$work/sim.out")"

export ASAN_OPTIONS=fast_unwind_on_malloc=0:detect_leaks=1
export LSAN_OPTIONS=suppressions=$(pwd)/scripts/lsan.supp
ZELVO_HID_ROOT="$work/root" QT_QPA_PLATFORM=offscreen "$dir/app/limiterconfig" >"$work/app.log" 2>&1 &
app_pid=$!

# wait_for COUNT PATTERN: until the window's log holds COUNT lines matching PATTERN.
wait_for() {
  for _ in $(seq 1 600); do
    [ "$(grep -c -- "$2" "$work/app.log")" -ge "$1" ] && return 0
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
# Qt's global thread pool starts threads of its own ("Thread (pooled)", one
# eventfd each) and ends them after 30 s of idling; they are not the window's
# and are left out of both counts.
count_pooled() { cat /proc/"$app_pid"/task/*/comm 2>/dev/null | grep -c '^Thread (pooled)$'; }
count_fds() { echo $(($(ls "/proc/$app_pid/fd" 2>/dev/null | wc -l) - $(count_pooled))); }
count_threads() { echo $(($(ls "/proc/$app_pid/task" 2>/dev/null | wc -l) - $(count_pooled))); }
# The reader thread and sockets settle right after the status line; take the
# highest of a few samples so a count caught mid-change does not fail a cycle.
settled() { local a b; a=$($1); sleep 0.1; b=$($1); [ "$a" -gt "$b" ] && echo "$a" || echo "$b"; }

wait_for 1 "Status: Connected to Limiter." || fail "the window did not connect"
fds0=$(settled count_fds)
list_fds() { ls -l "/proc/$app_pid/fd" 2>/dev/null | awk 'NR > 1 { print $NF }' | sed 's/[0-9]\+\]$/N]/' | sort; }
fds0_list=$(list_fds)
threads0=$(settled count_threads)
start=$(date +%s.%N)
for i in $(seq 1 "$cycles"); do
  echo unplug >&3
  wait_for "$i" "Status (error): Could not connect to Limiter." || fail "cycle $i: the unplug was not noticed"
  echo plug >&3
  wait_for $((i + 1)) "Status: Connected to Limiter." || fail "cycle $i: no reconnect"
  fds=$(settled count_fds)
  threads=$(settled count_threads)
  [ "$fds" -eq "$fds0" ] ||
    fail "cycle $i: $fds file descriptors open, $fds0 after the first connection:
$(diff <(echo "$fds0_list") <(list_fds))"
  [ "$threads" -eq "$threads0" ] || fail "cycle $i: $threads threads, $threads0 after the first connection"
done
end=$(date +%s.%N)
kill -TERM "$app_pid"
wait "$app_pid"
status=$?
app_pid=""
leaks=$(grep -c "ERROR: LeakSanitizer" "$work/app.log")
asan=$(grep -c "ERROR: AddressSanitizer\|runtime error:" "$work/app.log")
awk -v c="$cycles" -v s="$start" -v e="$end" \
  'BEGIN { printf "soak: %d unplug/replug cycles in %.1f s (%.0f ms a cycle), all reconnected\n", c, e - s, (e - s) * 1000 / c }'
echo "soak: file descriptors $fds0 and threads $threads0 after every reconnect (Qt's pooled threads left out)"
echo "soak: window exit status $status, LeakSanitizer reports $leaks, other sanitizer reports $asan"
[ "$status" -eq 0 ] && [ "$leaks" -eq 0 ] && [ "$asan" -eq 0 ] || { sed -n '/Sanitizer/,$p' "$work/app.log" | head -60; exit 1; }
