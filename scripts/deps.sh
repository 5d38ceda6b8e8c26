#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs; does nothing when all are there.
set -euo pipefail
PACKAGES=(g++ clang clang-format clang-tidy libfuzzer-14-dev libclang-rt-14-dev cmake ninja-build pkg-config qtbase5-dev qtbase5-dev-tools libqwt-qt5-dev libqt5svg5-dev
          libqt5opengl5-dev xvfb xauth fonts-liberation
          dpkg-dev file desktop-file-utils appstream
          qttools5-dev qttools5-dev-tools qttranslations5-l10n lintian mandoc bash-completion poppler-utils
          libqt5sql5-sqlite libqt5sql5-psql postgresql # the history; postgresql: its CI server
          python3-pyatspi at-spi2-core dbus-daemon dbus-bin openbox x11-utils # the day through the accessibility tree
          qemu-system-x86 busybox-static udev usbip) # the last four: scripts/vm-test.sh
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
