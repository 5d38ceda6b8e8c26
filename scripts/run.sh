#!/usr/bin/env bash
# Builds the window and the simulator (not the tests and benchmarks) and starts the
# tool. Without a limiter attached it starts in demo mode against the built-in
# simulated limiter, and says so; -simulate[=MODEL] asks for the demo, -nosimulate
# waits for a real limiter instead. Other arguments (-debug, -lang=...) go to the
# window as they are. The window needs a desktop session (or xvfb-run on a machine
# without a display).
set -euo pipefail
cd "$(dirname "$0")/.."
"$(pwd)/scripts/deps.sh"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja
fi
cmake --build build --parallel "$(nproc)" --target limiterconfig limitersim translations
args=()
demo=auto
for arg in "$@"; do
  case "$arg" in
    -nosimulate) demo=no ;; # run.sh's own: not passed on
    -simulate | -simulate=*) demo=no; args+=("$arg") ;;
    *) args+=("$arg") ;;
  esac
done
if [ "$demo" = auto ]; then
  if [ -n "${ZELVO_HID_ROOT:-}" ]; then
    echo "run.sh: looking for the limiter under ZELVO_HID_ROOT=$ZELVO_HID_ROOT" >&2
  elif ! grep -qsi 'HID_ID=0003:000022F1:00000010' /sys/class/hidraw/*/device/uevent; then
    echo "run.sh: no limiter found (no HID device with the USB id 22F1:0010 under /sys/class/hidraw):" \
      "starting the simulated limiter (-nosimulate waits for a real one)" >&2
    args=(-simulate "${args[@]}")
  fi
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: limiterconfig is built (build/app/limiterconfig) but needs a desktop session to show its" >&2
  echo "window, and none is set (DISPLAY or WAYLAND_DISPLAY). On a machine without a display:" >&2
  echo "  xvfb-run -a scripts/run.sh $*" >&2
  exit 1
fi
exec ./build/app/limiterconfig "${args[@]}"
