#!/usr/bin/env bash
# Builds and starts the tool. Without a limiter attached it starts in demo mode
# against the built-in simulated limiter; pass arguments to override.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(pwd)/scripts/build.sh" build
args=("$@")
if [ ${#args[@]} -eq 0 ]; then
  if ! grep -qsi 'HID_ID=0003:000022F1:00000010' /sys/class/hidraw/*/device/uevent; then
    args=(-simulate)
  fi
fi
exec ./build/app/limiterconfig "${args[@]}"
