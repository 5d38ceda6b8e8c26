#!/usr/bin/env bash
# scripts/screenshot.sh [output.png]: shows the tool connected to its built-in
# simulated limiter on a virtual X display and saves a picture of the window
# (default docs/screenshot.png). Builds first when the tool is not built yet.
# BUILD_DIR selects the build directory (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
out=${1:-docs/screenshot.png}
tool="$dir/app/limiterconfig"
if [ ! -x "$tool" ]; then
  "$(pwd)/scripts/build.sh" "$dir" >/dev/null
fi
if ! command -v xvfb-run >/dev/null; then
  echo "screenshot.sh: xvfb-run is missing (Debian package xvfb; scripts/deps.sh installs it)" >&2
  exit 1
fi
mkdir -p "$(dirname "$out")"
# The tool saves its own window once it is connected and the front panel shows
# live values, then quits; a fixed screen keeps the picture the same size.
xvfb-run -a -s "-screen 0 1280x900x24" \
  env -u ZELVO_HID_ROOT QT_QPA_PLATFORM=xcb "$tool" -simulate -screenshot="$(realpath -m "$out")"
echo "wrote $out"
