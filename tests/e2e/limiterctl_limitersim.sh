#!/usr/bin/env bash
# limitersim, run as its own process for every model, is found and identified by
# limiterctl list --identify through the normal Linux HID path; show, sync-clock
# and the choice between two limiters run the same way.
# Usage: limiterctl_limitersim.sh <limitersim> <limiterctl>
set -uo pipefail
# Matches read captured output (grep -q <<<): grep -q stops reading at the first match, and
# under pipefail the writer of a pipe would then fail the pipeline with SIGPIPE.
sim=$1
ctl=$2
root=$(mktemp -d)
# A history of its own for every run: a store this script cuts short must not greet the next run.
export XDG_STATE_HOME=$root/state
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
  rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# start_sim OUTFILE ARGS...: starts limitersim and waits until it is published.
start_sim() {
  local out=$1; shift
  "$sim" --root "$root" "$@" >"$out" 2>&1 &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 1 600); do
    grep -q "ready at" "$out" && return 0
    kill -0 "$pid" 2>/dev/null || fail "limitersim $* exited: $(cat "$out")"
    sleep 0.1
  done
  fail "limitersim $* never became ready: $(cat "$out")"
}
stop_sims() {
  for p in "${pids[@]}"; do kill "$p"; wait "$p" 2>/dev/null; done
  pids=()
  [ -z "$(ls -A "$root/sys/class/hidraw" 2>/dev/null)" ] || fail "limitersim left its entries behind"
}

for model in VRK2 VRK2TS VRK3 VRK3TS ROVIVIV; do
  start_sim "$root/sim.out" --model "$model"
  result=$(ZELVO_HID_ROOT="$root" "$ctl" list --identify 2>&1)
  status=$?
  echo "$result"
  [ $status -eq 0 ] || fail "limiterctl list --identify exited $status for $model"
  grep -q "model=$model firmware=v" <<<"$result" || fail "$model not identified"

  json=$(ZELVO_HID_ROOT="$root" "$ctl" show --json 2>&1)
  status=$?
  [ $status -eq 0 ] || fail "limiterctl show --json exited $status for $model: $json"
  grep -q "\"model\": \"$model\"" <<<"$json" || fail "show --json does not name $model: $json"

  # The report is written without a display and carries the digest show --json gives.
  result=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ZELVO_HID_ROOT="$root" \
    "$ctl" report "$root/report-$model.pdf" 2>&1)
  status=$?
  [ $status -eq 0 ] || fail "limiterctl report exited $status for $model: $result"
  digest=$(sed -n 's/.*"configurationSha256": "\([0-9a-f]*\)".*/\1/p' <<<"$json")
  [ -n "$digest" ] && grep -q "SHA-256: $digest" <<<"$result" \
    || fail "report and show --json of $model disagree on the digest: $result"
  grep -q "$model" <<<"$(pdftotext "$root/report-$model.pdf" -)" || fail "the report does not name $model"

  # A fresh limiter's configuration saves, stores back unchanged, and saves the same again
  # (the VRK2 and VRK3 cannot be configured through USB).
  case $model in VRK2 | VRK3) stop_sims; continue ;; esac
  result=$(ZELVO_HID_ROOT="$root" "$ctl" save "$root/fresh-$model.vrk" 2>&1)
  status=$?
  [ $status -eq 0 ] || fail "limiterctl save of a fresh $model exited $status: $result"
  result=$(ZELVO_HID_ROOT="$root" "$ctl" load "$root/fresh-$model.vrk" --installer "E2E Installer" 2>&1)
  status=$?
  [ $status -eq 0 ] || fail "limiterctl load of a fresh $model's file exited $status: $result"
  ZELVO_HID_ROOT="$root" "$ctl" save "$root/stored-$model.vrk" >/dev/null 2>&1 \
    || fail "limiterctl save after the load failed for $model"
  cmp -s "$root/fresh-$model.vrk" "$root/stored-$model.vrk" \
    || fail "a fresh $model did not store back unchanged: $(diff "$root/fresh-$model.vrk" "$root/stored-$model.vrk")"
  after=$(ZELVO_HID_ROOT="$root" "$ctl" show --json 2>&1)
  # Only the user data (the installer and the time of the load) may differ.
  strip() { sed '/"userdata"/,/}/d; /"clock"/d; /"time"/d' <<<"$1"; }
  [ "$(strip "$json")" = "$(strip "$after")" ] \
    || fail "show --json of $model changed by the load: $(diff <(strip "$json") <(strip "$after"))"
  stop_sims
done

# sync-clock reaches the limiter as the clock command, then the installer's name.
start_sim "$root/sim.out" --model VRK3TS --trace --name hidraw4
result=$(ZELVO_HID_ROOT="$root" "$ctl" sync-clock --installer "E2E Installer" 2>&1)
status=$?
echo "$result"
[ $status -eq 0 ] || fail "limiterctl sync-clock exited $status"
for _ in $(seq 1 100); do grep -q "< 21 00" "$root/sim.out" && break; sleep 0.1; done
grep -q "< 02 00 07" "$root/sim.out" || fail "no clock command in the trace: $(cat "$root/sim.out")"
grep -q "< 21 00" "$root/sim.out" || fail "no user-data command in the trace"
grep -q 'by "E2E Installer"' <<<"$(ZELVO_HID_ROOT="$root" "$ctl" show 2>&1)" || fail "the installer was not recorded"

# Two limiters: without --device limiterctl names both and exits 2; --device picks one.
start_sim "$root/sim2.out" --model ROVIVIV --name hidraw5
result=$(ZELVO_HID_ROOT="$root" "$ctl" show 2>&1)
status=$?
[ $status -eq 2 ] || fail "show with two limiters exited $status, expected 2: $result"
grep -q "hidraw4" <<<"$result" && grep -q "hidraw5" <<<"$result" || fail "both limiters not listed: $result"
grep -q '"model": "ROVIVIV"' <<<"$(ZELVO_HID_ROOT="$root" "$ctl" --device hidraw5 show --json)" \
  || fail "--device hidraw5 did not pick the ROVIVIV"
grep -q '"model": "VRK3TS"' <<<"$(ZELVO_HID_ROOT="$root" "$ctl" show --json --device "$root/dev/hidraw4")" \
  || fail "--device $root/dev/hidraw4 did not pick the VRK3TS"
stop_sims

# SIGINT or SIGTERM during a load: the first lets the command under way finish, puts
# back what was written and exits 128 + the signal; a second one exits at once and
# says the limiter may be half-written. A slow limiter leaves time to signal mid-store.
start_sim "$root/sim.out" --model VRK3TS --trace --frame-delay 15
ZELVO_HID_ROOT="$root" "$ctl" save "$root/before.vrk" >/dev/null 2>&1 || fail "limiterctl save before the stops failed"
sed 's/finalwarningtime=.*/finalwarningtime=17/' "$root/before.vrk" >"$root/changed.vrk"
# load_until_store SIGNALS...: starts a load, sends the signals once its first settings write is in.
load_until_store() {
  : >"$root/sim.out"
  ZELVO_HID_ROOT="$root" "$ctl" load "$root/changed.vrk" --installer "Stopped" >"$root/load.out" 2>&1 &
  local pid=$!
  for _ in $(seq 1 300); do grep -q "< 06 01" "$root/sim.out" && break; sleep 0.02; done
  # A pause between two signals: two of the same kind pending at once are delivered as one.
  for s in "$@"; do kill "-$s" "$pid"; sleep 0.05; done
  wait "$pid"
}
for stop in INT TERM; do
  load_until_store "$stop"
  status=$?
  expected=$((128 + $(kill -l "$stop")))
  [ $status -eq $expected ] || fail "load stopped by SIG$stop exited $status, expected $expected: $(cat "$root/load.out")"
  grep -q "The previous configuration was restored." "$root/load.out" || fail "SIG$stop: no restore: $(cat "$root/load.out")"
  ZELVO_HID_ROOT="$root" "$ctl" save "$root/after.vrk" >/dev/null 2>&1 || fail "limiterctl save after SIG$stop failed"
  cmp -s "$root/before.vrk" "$root/after.vrk" || fail "SIG$stop left changes: $(diff "$root/before.vrk" "$root/after.vrk")"
done
load_until_store TERM TERM
status=$?
[ $status -eq 143 ] || fail "load stopped by two SIGTERMs exited $status, expected 143: $(cat "$root/load.out")"
grep -q "may be half-written" "$root/load.out" || fail "two SIGTERMs: no warning: $(cat "$root/load.out")"
stop_sims

# With nothing published no limiter is found.
ZELVO_HID_ROOT="$root" "$ctl" list >/dev/null 2>&1
status=$?
[ $status -eq 1 ] || fail "limiterctl list without a limiter exited $status, expected 1"
ZELVO_HID_ROOT="$root" "$ctl" show >/dev/null 2>&1
status=$?
[ $status -eq 1 ] || fail "limiterctl show without a limiter exited $status, expected 1"
echo "PASS"
