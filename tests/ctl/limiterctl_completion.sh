#!/usr/bin/env bash
# The bash completion of limiterctl: commands, each command's options, --device
# nodes under ZELVO_HID_ROOT and configuration files.
# Usage: limiterctl_completion.sh <packaging/limiterctl.bash-completion>
set -u
source /usr/share/bash-completion/bash_completion || { echo "FAIL: bash-completion is not installed"; exit 1; }
source "$1" || { echo "FAIL: $1 does not load"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/dev" "$root/files"
touch "$root/dev/hidraw3" "$root/dev/hidraw4" "$root/files/venue.vrk" "$root/files/notes.txt"
export ZELVO_HID_ROOT=$root
failed=0
# expect "WANTED" WORDS...: completes the last word of the line.
expect() {
  local wanted=$1; shift
  COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}; COMPREPLY=()
  _limiterctl
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//')
  if [ "$got" != "$wanted" ]; then
    echo "FAIL: [$*] gave [$got], expected [$wanted]"
    failed=1
  fi
}
expect "diff help history list load recover report save show sync-clock" limiterctl ""
expect "save show sync-clock" limiterctl s
expect "--device --help --history --quiet --version" limiterctl --
expect "$root/dev/hidraw3 $root/dev/hidraw4" limiterctl --device ""
expect "show" limiterctl --device "$root/dev/hidraw3" sh
expect "--device --help --history --identify --quiet" limiterctl list -
expect "--device --help --history --json --quiet" limiterctl show --
expect "--device --help --history --installer --quiet" limiterctl load "$root/files/venue.vrk" --
expect "--device --help --history --installer --quiet" limiterctl sync-clock --
expect "--device --from --help --history --quiet" limiterctl report permit.pdf --
expect "$root/files/venue.vrk" limiterctl report permit.pdf --from "$root/files/"
expect "$root/files/venue.vrk" limiterctl diff "$root/files/"
expect "" limiterctl sync-clock --installer ""
expect "--device --dismiss --help --history --installer --quiet --restore-previous --store-again" limiterctl recover --
expect "--device --export --help --history --json --quiet --serial --show" limiterctl history --
expect "" limiterctl history --show ""
expect "show" limiterctl --history "$root/h.sqlite" sh
[ $failed -eq 0 ] && echo PASS
exit $failed
