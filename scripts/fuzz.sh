#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) in build-fuzz and runs each
# for a short smoke time on its committed seed corpus:
#   scripts/fuzz.sh [seconds] [target ...]      (default 20 s, every target)
# FUZZ_RUNS=N stops a target after N inputs instead (seconds 0: no time limit),
# e.g. a long run: FUZZ_RUNS=10000000 nice -n 19 scripts/fuzz.sh 0 fuzz_configfile
# A target with fuzz/<name>.dict gets it as its dictionary. A crash fails the
# script; its input is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
shift || true
export CCACHE_BASEDIR=$(pwd)
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELVO_FUZZ=ON -DZELVO_BUILD_GUI=OFF "${LAUNCHER[@]}" >/dev/null
TARGETS=(fuzz_descriptor fuzz_sysfs fuzz_receive fuzz_configfile)
[ "$#" -gt 0 ] && TARGETS=("$@")
cmake --build build-fuzz --target "${TARGETS[@]}"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${TARGETS[@]}"; do
  name=${t#fuzz_}
  corpus=fuzz/corpus/$name
  work=build-fuzz/corpus-$name
  mkdir -p "$work"
  options=(-max_total_time="$SECONDS_EACH" -print_final_stats=1)
  [ -n "${FUZZ_RUNS:-}" ] && options+=(-runs="$FUZZ_RUNS")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="../fuzz/$name.dict")
  echo "== $t (${SECONDS_EACH} s${FUZZ_RUNS:+, $FUZZ_RUNS runs})"
  status=0
  start=$(date +%s)
  (cd build-fuzz && "./fuzz/$t" "${options[@]}" "../$work" "../$corpus" >"../$work.log" 2>&1) || status=$?
  echo "wall time: $(( $(date +%s) - start )) s"
  grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|SUMMARY)| DONE +cov:" "$work.log" || true
  if [ "$status" -ne 0 ]; then
    echo "$t failed (exit $status); see $work.log and build-fuzz/crash-*"
    exit 1
  fi
done
