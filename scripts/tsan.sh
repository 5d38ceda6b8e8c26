#!/usr/bin/env bash
# The transport, protocol and session tests (the limiter's I/O thread among them) under
# ThreadSanitizer (the GUI layers are left out).
set -euo pipefail
cd "$(dirname "$0")/.."
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(pwd)/scripts/tsan.supp"
CTEST_ARGS="-L tsan" bash scripts/test.sh build-tsan -DSANITIZE=thread -DCMAKE_BUILD_TYPE=Debug -DZELVO_BUILD_GUI=OFF
