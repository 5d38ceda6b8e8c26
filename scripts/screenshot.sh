#!/usr/bin/env bash
# scripts/screenshot.sh [output-directory]: shows the tool connected to its
# built-in simulated limiter on a virtual X display and saves a picture of
# every page (Welcome, Limiter settings, Peak limiter settings, Timeslots,
# Bypass calendar) for a VRK3TS and a ROVIVIV at 96 and 144 DPI, in English as
# <model>-<page>-<dpi>dpi.png and in German as <model>-<page>-<dpi>dpi-de.png
# (default directory docs/screenshots). A ROVIVIV has no peak limiter page, so
# that picture is left out. Builds first when the tool is not built yet.
# BUILD_DIR selects the build directory (default build); MODELS, PAGES, DPIS
# and LANGS narrow the set (blank-separated lists).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
out=${1:-docs/screenshots}
tool="$dir/app/limiterconfig"
models=${MODELS:-VRK3TS ROVIVIV}
pages=${PAGES:-welcome settings peak timeslots bypasses}
dpis=${DPIS:-96 144}
langs=${LANGS:-en de}
if [ ! -x "$tool" ]; then
  "$(pwd)/scripts/build.sh" "$dir" >/dev/null
fi
if ! command -v xvfb-run >/dev/null; then
  echo "screenshot.sh: xvfb-run is missing (Debian package xvfb; scripts/deps.sh installs it)" >&2
  exit 1
fi
mkdir -p "$out"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for model in $models; do
  for dpi in $dpis; do
    # The same desk at both densities: 1280x900 pixels at 96 DPI, as many inches at 144.
    width=$((1280 * dpi / 96))
    height=$((900 * dpi / 96))
    for page in $pages; do
      if [ "$model" = ROVIVIV ] && [ "$page" = peak ]; then
        continue
      fi
      for lang in $langs; do
        suffix=$([ "$lang" = en ] || echo "-$lang")
        file="$out/$(tr '[:upper:]' '[:lower:]' <<<"$model")-$page-${dpi}dpi$suffix.png"
        # The tool unlocks, picks the page, saves its own window once the front
        # panel shows live values, then quits. The X server's density sets the
        # fonts' size in pixels, as on a 144 DPI screen.
        # The tool's log is shown only when it fails.
        if ! xvfb-run -a -s "-screen 0 ${width}x${height}x24 -dpi $dpi" \
          env -u ZELVO_HID_ROOT -u QT_SCALE_FACTOR -u QT_FONT_DPI QT_QPA_PLATFORM=xcb \
          "$tool" -simulate="$model" -screenshot="$(realpath -m "$file")" -screenshot-page="$page" -lang="$lang" \
          >"$log" 2>&1; then
          cat "$log" >&2
          exit 1
        fi
        echo "wrote $file"
      done
    done
  done
done
