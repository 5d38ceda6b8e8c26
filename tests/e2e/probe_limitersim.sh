#!/usr/bin/env bash
# limitersim, run as its own process for every model, is found and identified by
# limiterprobe --identify through the normal Linux HID path.
# Usage: probe_limitersim.sh <limitersim> <limiterprobe>
set -uo pipefail
sim=$1
probe=$2
root=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

for model in VRK2 VRK2TS VRK3 VRK3TS ROVIVIV; do
  out="$root/sim.out"
  "$sim" --root "$root" --model "$model" >"$out" 2>&1 &
  pid=$!
  for _ in $(seq 1 600); do
    grep -q "ready at" "$out" && break
    kill -0 "$pid" 2>/dev/null || fail "limitersim --model $model exited: $(cat "$out")"
    sleep 0.1
  done
  grep -q "ready at" "$out" || fail "limitersim --model $model never became ready: $(cat "$out")"

  result=$(ZELVO_HID_ROOT="$root" "$probe" --identify 2>&1)
  status=$?
  echo "$result"
  [ $status -eq 0 ] || fail "limiterprobe --identify exited $status for $model"
  echo "$result" | grep -q "model=$model firmware=v" || fail "$model not identified"

  kill "$pid"; wait "$pid" 2>/dev/null; pid=""
  [ -z "$(ls -A "$root/sys/class/hidraw" 2>/dev/null)" ] || fail "limitersim left its entries behind"
done

# With nothing published the probe finds no limiter.
ZELVO_HID_ROOT="$root" "$probe" >/dev/null 2>&1
status=$?
[ $status -eq 1 ] || fail "limiterprobe without a limiter exited $status, expected 1"
echo "PASS"
