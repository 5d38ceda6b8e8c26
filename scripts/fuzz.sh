#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) in build-fuzz and runs each
# for a short smoke time on its committed seed corpus: scripts/fuzz.sh [seconds]
# (default 20). A crash fails the script; its input is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
export CCACHE_BASEDIR=$(pwd)
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELVO_FUZZ=ON -DZELVO_BUILD_GUI=OFF "${LAUNCHER[@]}" >/dev/null
TARGETS=(fuzz_descriptor fuzz_sysfs fuzz_receive fuzz_configfile)
cmake --build build-fuzz --target "${TARGETS[@]}"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${TARGETS[@]}"; do
  corpus=fuzz/corpus/${t#fuzz_}
  work=build-fuzz/corpus-${t#fuzz_}
  mkdir -p "$work"
  echo "== $t (${SECONDS_EACH} s)"
  status=0
  (cd build-fuzz && "./fuzz/$t" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
     "../$work" "../$corpus" >"../$work.log" 2>&1) || status=$?
  grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|SUMMARY)| DONE +cov:" "$work.log" || true
  if [ "$status" -ne 0 ]; then
    echo "$t failed (exit $status); see $work.log and build-fuzz/crash-*"
    exit 1
  fi
done
