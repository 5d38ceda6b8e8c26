#!/usr/bin/env bash
# scripts/check-naming.sh [build dir]: clang-tidy's naming check over the product's sources
# (.clang-tidy); needs the build's compile_commands.json. Fails on any stray name.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
[ -f "$dir/compile_commands.json" ] || { echo "check-naming: no $dir/compile_commands.json (build first)"; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' | grep -E '^(usbhid|protocol|session|history|limiter|document|sim|ctl|widgets|app|report)/')
log=$(mktemp)
if ! run-clang-tidy -quiet -p "$dir" -j "$(nproc)" "${files[@]}" >"$log" 2>&1; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(warning|error):' | sort -u
  echo "check-naming: FAILED (${#files[@]} files)"
  exit 1
fi
echo "check-naming: OK (${#files[@]} files)"
