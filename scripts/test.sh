#!/usr/bin/env bash
# scripts/test.sh [build dir] [extra cmake args...]: builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
"$(pwd)/scripts/build.sh" "$@"
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" ${CTEST_ARGS:-}
