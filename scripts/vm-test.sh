#!/usr/bin/env bash
# scripts/vm-test.sh [build dir]: the product against a limiter on a real USB stack.
#
# Boots Debian's kernel in QEMU (plain emulation; no KVM needed) with this machine's
# root read-only over 9p and a small busybox initramfs. Inside, dummy_hcd joins a USB
# device controller to a host controller, `limitersim --gadget` is a limiter on it, and
# the kernel's USB core, usbhid and hidraw present it to the programs as a real one:
# limiterctl list --identify, show --json, save and load with read-back for a VRK3TS
# and a ROVIVIV, the window offscreen until "Connected to Limiter.", an unplug and a
# replug, and systemd-udevd with packaging/70-zelvo-limiter.rules (uaccess tag, mode
# 0660). Then the way Windows lends a limiter to WSL: the gadget shared by usbip-host
# and usbipd on the guest's loopback, attached through vhci-hcd (limiterctl list
# --identify, load with read-back, the window), detached and attached again (the
# window reconnects). Prints a summary with the boot and run times; exit 1 on any failure.
#
# The guest sees this machine's root read-only and mounts its own /tmp: a checkout or
# build under /tmp is mounted back into it; one under /run, /dev, /proc or /sys is refused.
#
# The kernel package is fetched with apt-get download into a cache directory
# ($ZELVO_VM_CACHE, default ~/.cache/zelvo-vm) and unpacked there; nothing is
# installed on this machine. ZELVO_VM_TIMEOUT (seconds, default 420) bounds the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
build=$(cd "${1:-build}" && pwd)
cache=${ZELVO_VM_CACHE:-$HOME/.cache/zelvo-vm}
limit=${ZELVO_VM_TIMEOUT:-420}
started=$(date +%s.%N)

fail() {
  echo "vm-test: FAIL: $*" >&2
  exit 1
}
for f in sim/limitersim ctl/limiterctl app/limiterconfig; do
  [ -x "$build/$f" ] || fail "$build/$f is missing: build it first (cmake --build $build)"
done
command -v qemu-system-x86_64 >/dev/null || fail "qemu-system-x86_64 is missing (scripts/deps.sh installs it)"
# grep reads the whole list: with -q it may stop early, and busybox's SIGPIPE then fails the pipe.
[ -x /bin/busybox ] && busybox --list | grep -x insmod >/dev/null || fail "a static busybox is missing (busybox-static)"
command -v systemd-udevd >/dev/null || [ -x /lib/systemd/systemd-udevd ] || fail "systemd-udevd is missing (udev)"
[ -x /usr/sbin/usbip ] && [ -x /usr/sbin/usbipd ] || fail "usbip and usbipd are missing (usbip)"

# The guest mounts fresh file systems over /tmp and /run: what lies there on this
# machine is mounted back into its /tmp, and nothing can be under /run.
mkdir -p "$cache/run"
keep=()
for path in "$source_dir" "$build" "$(cd "$cache/run" && pwd)"; do
  case $path in
  *[[:space:],]*) fail "$path holds a space or a comma, which the guest's kernel command line cannot carry: move it" ;;
  /run | /run/* | /dev | /dev/* | /proc | /proc/* | /sys | /sys/*)
    top=${path#/}
    fail "$path lies under /${top%%/*}, which the guest replaces with its own: use a checkout, build and ZELVO_VM_CACHE elsewhere" ;;
  /tmp/*) keep+=("$path") ;;
  esac
done
keep_list=$(IFS=,; echo "${keep[*]}")

# --- the kernel package, unpacked into the cache ---------------------------------
mkdir -p "$cache"
package=$(apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-[0-9]/ {print $2; exit}')
if [ -z "$package" ]; then
  # No package lists yet on this machine.
  apt-get update >/dev/null 2>&1 || sudo apt-get update >/dev/null
  package=$(apt-cache depends linux-image-amd64 | awk '/Depends: linux-image-[0-9]/ {print $2; exit}')
fi
[ -n "$package" ] || fail "apt names no kernel package behind linux-image-amd64"
release=${package#linux-image-}
kernel_dir=$cache/$package
if [ ! -e "$kernel_dir/boot/vmlinuz-$release" ]; then
  echo "vm-test: fetching $package into $cache"
  rm -rf "$kernel_dir" "$cache"/"$package"_*.deb
  (cd "$cache" && apt-get download "$package" >/dev/null) || fail "apt-get download $package failed"
  dpkg-deb -x "$cache"/"$package"_*.deb "$kernel_dir.part" || fail "dpkg-deb -x failed"
  mv "$kernel_dir.part" "$kernel_dir"
  rm -f "$cache"/"$package"_*.deb
  # Older kernels are of no further use.
  find "$cache" -maxdepth 1 -name 'linux-image-*' ! -name "$package" -exec rm -rf {} +
fi
modules=$kernel_dir/lib/modules/$release

# --- the initramfs: busybox, the modules in load order, /init --------------------
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
initrd=$work/initrd
mkdir -p "$initrd"/{bin,dev,proc,sys,host,modules}
cp /bin/busybox "$initrd/bin/busybox"
for applet in sh mount umount insmod mkdir sleep cat echo poweroff chroot ln mknod sed tr; do
  ln -s busybox "$initrd/bin/$applet"
done
order=()
find_module() { find "$modules/kernel" \( -name "$1.ko" -o -name "${1//_/-}.ko" -o -name "${1//-/_}.ko" \) -print -quit; }
add_module() {
  local file deps dep
  file=$(find_module "$1")
  [ -n "$file" ] || fail "module $1 is not in $package"
  for dep in "${order[@]}"; do [ "$dep" = "$file" ] && return 0; done
  deps=$(tr '\0' '\n' <"$file" | sed -n 's/^depends=//p' | tr ',' ' ')
  for dep in $deps; do add_module "$dep"; done
  order+=("$file")
}
for m in virtio_pci 9pnet_virtio 9p configfs dummy_hcd libcomposite usb_f_hid usbhid hid-generic usbip-core usbip-host vhci-hcd; do
  add_module "$m"
done
: >"$initrd/modules/order"
for file in "${order[@]}"; do
  cp "$file" "$initrd/modules/"
  echo "$(basename "$file")" >>"$initrd/modules/order"
done

guest_log=$work/guest
cat >"$initrd/init" <<'EOF'
#!/bin/sh
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
for m in $(cat /modules/order); do
  case $m in dummy_hcd.ko | usbip-host.ko | vhci-hcd.ko) continue ;; esac # later, inside
  insmod /modules/$m || echo "vm-test: insmod $m failed"
done
mount -t 9p -o trans=virtio,version=9p2000.L,ro,msize=262144,cache=loose hostroot /host || echo "vm-test: no host root"
mount -t proc proc /host/proc
mount -t sysfs sys /host/sys
mount -t devtmpfs dev /host/dev
mount -t configfs none /host/sys/kernel/config
# Folders of /tmp that the run needs (the checkout, the build) stay visible under the guest's own /tmp.
keep=$(sed -n 's/.*zelvo_keep=\([^ ]*\).*/\1/p' /proc/cmdline)
n=0
for path in $(echo "$keep" | tr ',' ' '); do
  mkdir -p /keep/$n && mount -o bind "/host$path" /keep/$n || echo "vm-test: $path cannot be kept"
  n=$((n + 1))
done
mkdir -p /host/dev/pts /host/dev/shm
mount -t devpts devpts /host/dev/pts
mount -t tmpfs tmpfs /host/dev/shm
mount -t tmpfs tmpfs /host/tmp
n=0
for path in $(echo "$keep" | tr ',' ' '); do
  mkdir -p "/host$path" && mount -o bind /keep/$n "/host$path" || echo "vm-test: $path is not in the guest's /tmp"
  n=$((n + 1))
done
mount -t tmpfs tmpfs /host/run
cp /modules/dummy_hcd.ko /modules/usbip-host.ko /modules/vhci-hcd.ko /host/run/
echo "vm-test: booted $(cat /proc/uptime)"
script=$(sed -n 's/.*zelvo_script=\([^ ]*\).*/\1/p' /proc/cmdline)
chroot /host /bin/bash "$script"
echo "vm-test: guest finished"
poweroff -f
EOF
chmod +x "$initrd/init"
(cd "$initrd" && find . | busybox cpio -o -H newc 2>/dev/null | gzip -1) >"$work/initrd.gz"

# The script the guest runs, through the shared root (so it must lie on it).
guest_script=$work/guest.sh
cat >"$guest_script" <<EOF
#!/bin/bash
build='$build'
source_dir='$source_dir'
EOF
cat >>"$guest_script" <<'EOF'
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
trap '' PIPE # a simulator that died must not take the script with it
export HOME=/tmp XDG_RUNTIME_DIR=/tmp/xdg QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
t0=$(cut -d' ' -f1 /proc/uptime)
passed=0
failed=0
now() { cut -d' ' -f1 /proc/uptime; }
step() { echo "vm-test: --- $* (at $(now)s)"; }
ok() { passed=$((passed + 1)); echo "vm-test: ok   $* ($(now)s)"; }
bad() { failed=$((failed + 1)); echo "vm-test: FAIL $* ($(now)s)"; }
# wait_for SECONDS COMMAND...: polls COMMAND every 0.1 s.
wait_for() {
  local limit=$1; shift
  local end=$(($(date +%s) + limit))
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s)" -ge "$end" ] && return 1
    sleep 0.1
  done
}
hidraw() { ls /sys/class/hidraw 2>/dev/null | head -n 1; }
has_hidraw() { [ -n "$(hidraw)" ] && [ -e "/dev/$(hidraw)" ]; }
no_hidraw() { [ -z "$(hidraw)" ]; }
window_log=/tmp/window.log
connections() { grep -c "Status: Connected to Limiter." "$window_log"; }
connected_more_than() { [ "$(connections)" -gt "$1" ]; }
has_mode() { [ "$(stat -c %a "$1")" = "$2" ]; }
has_tag() { udevadm info --query=property --name="$1" | grep -q "^TAGS=.*:$2:"; }

step "udev with the project's rule"
mkdir -p /run/udev/rules.d
cp "$source_dir/packaging/70-zelvo-limiter.rules" /run/udev/rules.d/
udevd=$(command -v systemd-udevd || echo /lib/systemd/systemd-udevd)
"$udevd" --daemon --resolve-names=never 2>/tmp/udevd.log
wait_for 20 udevadm control --ping && ok "systemd-udevd runs" || bad "systemd-udevd did not start: $(cat /tmp/udevd.log)"
/bin/busybox insmod /run/dummy_hcd.ko && wait_for 10 test -n "$(ls /sys/class/udc)" &&
  ok "dummy_hcd: controller $(ls /sys/class/udc)" || bad "dummy_hcd gave no USB device controller"

# run_model MODEL: a gadget limiter of this model, and the programs against it.
run_model() {
  local model=$1 sim_out=/tmp/sim-$1.out node
  rm -f /tmp/sim.in && mkfifo /tmp/sim.in
  "$build/sim/limitersim" --gadget --model "$model" </tmp/sim.in >"$sim_out" 2>&1 &
  sim_pid=$!
  exec 3>/tmp/sim.in
  if wait_for 30 grep -q "ready at" "$sim_out"; then
    ok "$model: limitersim --gadget ready ($(grep -o 'ready at [^ ]*' "$sim_out"))"
  else
    bad "$model: limitersim --gadget did not start: $(cat "$sim_out")"
    return
  fi
  if wait_for 30 has_hidraw; then
    node=/dev/$(hidraw)
    ok "$model: the USB core enumerated it as $node"
  else
    bad "$model: no hidraw node appeared"; dmesg | tail -n 20; return
  fi
  # udevadm settle does nothing in a chroot: wait for udevd's work itself.
  wait_for 20 has_mode "$node" 660 && ok "$model: $node has mode 0660" ||
    bad "$model: $node has mode $(stat -c %a "$node"), not 0660"
  wait_for 20 has_tag "$node" uaccess && ok "$model: $node carries the uaccess tag" ||
    bad "$model: no uaccess tag: $(udevadm info --query=property --name="$node" | grep TAGS)"

  local out
  out=$("$build/ctl/limiterctl" list --identify 2>&1) && grep -q "model=$model " <<<"$out" &&
    ok "$model: limiterctl list --identify" || bad "$model: list --identify: $out"
  out=$("$build/ctl/limiterctl" show --json 2>&1) && grep -q "\"model\": \"$model\"" <<<"$out" &&
    ok "$model: limiterctl show --json" || bad "$model: show --json: $out"
  out=$("$build/ctl/limiterctl" save "/tmp/$model.vrk" 2>&1) && ok "$model: limiterctl save" ||
    bad "$model: save: $out"
  out=$("$build/ctl/limiterctl" load "/tmp/$model.vrk" --installer "VM Test" 2>&1) &&
    ok "$model: limiterctl load with read-back" || bad "$model: load: $out"
  "$build/ctl/limiterctl" save "/tmp/$model-again.vrk" >/dev/null 2>&1 &&
    cmp -s "/tmp/$model.vrk" "/tmp/$model-again.vrk" && ok "$model: stored back unchanged" ||
    bad "$model: the configuration changed through save and load"
}

# stop_model MODEL: SIGTERM; the gadget leaves configfs and the host.
stop_model() {
  exec 3>&-
  kill -TERM "$sim_pid" 2>/dev/null
  wait "$sim_pid"
  local status=$?
  [ $status -eq 0 ] && ok "$1: limitersim stopped on SIGTERM" || bad "$1: limitersim exited $status"
  [ -z "$(ls /sys/kernel/config/usb_gadget)" ] && ok "$1: gadget removed from configfs" ||
    bad "$1: gadget left in configfs: $(ls /sys/kernel/config/usb_gadget)"
  wait_for 10 no_hidraw && ok "$1: the host saw it go" || bad "$1: hidraw node still there"
}

t_models=$(cut -d' ' -f1 /proc/uptime)
step "VRK3TS"
run_model VRK3TS

step "the window, offscreen"
"$build/app/limiterconfig" >/tmp/window.log 2>&1 &
window=$!
wait_for 120 connected_more_than 0 && ok "window: Connected to Limiter." ||
  bad "window never connected: $(tail -n 5 /tmp/window.log)"

step "unplug and replug"
before=$(connections)
echo unplug >&3
wait_for 20 no_hidraw && ok "unplug: the host lost the device" || bad "unplug: hidraw node stayed"
echo plug >&3
wait_for 30 has_hidraw && ok "replug: the host found it again" || bad "replug: no hidraw node"
out=$("$build/ctl/limiterctl" list --identify 2>&1)
# The window holds its claim; listing still identifies, or names it as in use.
grep -q "model=VRK3TS\|in use\|another program" <<<"$out" && ok "replug: limiterctl sees the limiter" ||
  bad "replug: list --identify: $out"
wait_for 60 connected_more_than "$before" &&
  ok "window: connected again after the replug" || bad "window did not reconnect: $(tail -n 5 /tmp/window.log)"
kill -TERM "$window" 2>/dev/null
wait "$window" 2>/dev/null
stop_model VRK3TS

step "ROVIVIV"
run_model ROVIVIV
stop_model ROVIVIV

# --- USB/IP: what Windows' usbipd and WSL's vhci_hcd do, on the guest's loopback ---
# The USB device of the gadget: the one on dummy_hcd's bus that carries the limiter's ids.
gadget_busid() {
  local d
  for d in /sys/bus/usb/devices/*; do
    [ "$(cat "$d/idVendor" 2>/dev/null)" = 22f1 ] || continue
    case $(readlink -f "$d") in */dummy_hcd.*) basename "$d"; return 0 ;; esac
  done
  return 1
}
on_vhci() { has_hidraw && case $(readlink -f "/sys/class/hidraw/$(hidraw)") in */vhci_hcd.*) true ;; *) false ;; esac; }
vhci_port() { usbip port 2>/dev/null | sed -n 's/^Port \([0-9]*\): <Port in Use>.*/\1/p' | head -n 1; }
attach() { usbip attach -r 127.0.0.1 -b "$busid"; }
usbipd_listens() { grep -qE ':0CA8 [0-9A-F]+:0000 0A' /proc/net/tcp /proc/net/tcp6; }

step "USB/IP"
rm -f /tmp/sim.in && mkfifo /tmp/sim.in
"$build/sim/limitersim" --gadget --model VRK3TS </tmp/sim.in >/tmp/sim-usbip.out 2>&1 &
sim_pid=$!
exec 3>/tmp/sim.in
busid=
if wait_for 30 grep -q "ready at" /tmp/sim-usbip.out && wait_for 30 has_hidraw && busid=$(gadget_busid); then
  ok "usbip: the gadget is the USB device $busid"
else
  bad "usbip: no gadget: $(cat /tmp/sim-usbip.out)"
fi
if [ -n "$busid" ]; then
  /bin/busybox insmod /run/usbip-host.ko && /bin/busybox insmod /run/vhci-hcd.ko &&
    ok "usbip: usbip-host and vhci-hcd loaded" || bad "usbip: the modules did not load"
  /bin/busybox ip link set lo up
  usbipd -D >/tmp/usbipd.log 2>&1
  wait_for 20 usbipd_listens && ok "usbip: usbipd listens on port 3240" ||
    bad "usbip: usbipd does not answer: $(cat /tmp/usbipd.log)"
  out=$(usbip bind -b "$busid" 2>&1) && wait_for 20 no_hidraw && ok "usbip: $busid shared (usbip bind)" ||
    bad "usbip: bind: $out"
  out=$(attach 2>&1) && wait_for 30 on_vhci &&
    ok "usbip: attached as /dev/$(hidraw) under $(readlink -f /sys/class/hidraw/$(hidraw) | sed 's,/usb[0-9]*/.*,,')" ||
    bad "usbip: attach: $out"
  wait_for 20 has_mode "/dev/$(hidraw)" 660 && ok "usbip: the udev rule applies" ||
    bad "usbip: /dev/$(hidraw) has mode $(stat -c %a "/dev/$(hidraw)" 2>&1)"

  out=$("$build/ctl/limiterctl" list --identify 2>&1)
  grep -q "model=VRK3TS " <<<"$out" && grep -q "attached over USB/IP" <<<"$out" &&
    ok "usbip: limiterctl list --identify names USB/IP" || bad "usbip: list --identify: $out"
  out=$("$build/ctl/limiterctl" save /tmp/usbip.vrk 2>&1) &&
    out=$("$build/ctl/limiterctl" load /tmp/usbip.vrk --installer "VM Test" 2>&1) &&
    "$build/ctl/limiterctl" save /tmp/usbip-again.vrk >/dev/null 2>&1 && cmp -s /tmp/usbip.vrk /tmp/usbip-again.vrk &&
    ok "usbip: limiterctl load with read-back" || bad "usbip: load: $out"

  window_log=/tmp/window-usbip.log
  "$build/app/limiterconfig" >"$window_log" 2>&1 &
  window=$!
  wait_for 120 connected_more_than 0 && ok "usbip: window connected through /dev/$(hidraw)" ||
    bad "usbip: window never connected: $(tail -n 5 "$window_log")"
  # Windows takes the device back and gives it again.
  before=$(connections)
  port=$(vhci_port)
  out=$(usbip detach -p "$((10#${port:-0}))" 2>&1) && wait_for 20 no_hidraw && ok "usbip: detached (port $port)" ||
    bad "usbip: detach: $out"
  # The server takes a moment to offer the device again.
  wait_for 30 attach && wait_for 30 on_vhci && ok "usbip: attached again as /dev/$(hidraw)" ||
    bad "usbip: no second attach: $(attach 2>&1)"
  wait_for 60 connected_more_than "$before" && ok "usbip: window reconnected" ||
    bad "usbip: window did not reconnect: $(tail -n 5 "$window_log")"
  kill -TERM "$window" 2>/dev/null
  wait "$window" 2>/dev/null

  port=$(vhci_port)
  [ -n "$port" ] && usbip detach -p "$((10#$port))" >/dev/null 2>&1
  wait_for 20 no_hidraw
  usbip unbind -b "$busid" >/dev/null 2>&1
  kill -TERM "$(pidof usbipd)" 2>/dev/null
fi
stop_model USB/IP

t1=$(cut -d' ' -f1 /proc/uptime)
echo "vm-test: timing: guest uptime at start ${t0}s, setup $(awk "BEGIN {print $t_models - $t0}")s, tests $(awk "BEGIN {print $t1 - $t_models}")s"
echo "vm-test: summary: $passed passed, $failed failed"
[ $failed -eq 0 ] && echo "vm-test: RESULT PASS" || {
  echo "vm-test: RESULT FAIL"
  echo "vm-test: --- limitersim output"
  cat /tmp/sim-*.out
  echo "vm-test: --- window logs (tail)"
  tail -n 20 /tmp/window*.log
  echo "vm-test: --- kernel log (tail)"
  dmesg | tail -n 30
}
EOF
# The guest reads it through the shared root: keep it where the host root shows it.
guest_copy=$(mktemp "$cache/run/guest-XXXXXX.sh")
cp "$guest_script" "$guest_copy"
trap 'rm -rf "$work" "$guest_copy"' EXIT

echo "vm-test: booting $package (QEMU, plain emulation, limit ${limit}s)"
boot_start=$(date +%s.%N)
set +e
timeout --kill-after=10 "$limit" qemu-system-x86_64 \
  -machine q35 -accel tcg,thread=multi -smp 2 -m 1536 \
  -kernel "$kernel_dir/boot/vmlinuz-$release" -initrd "$work/initrd.gz" \
  -append "console=ttyS0 quiet panic=-1 zelvo_script=$guest_copy zelvo_keep=$keep_list" \
  -fsdev local,id=hostroot,path=/,security_model=none,readonly=on,multidevs=remap \
  -device virtio-9p-pci,fsdev=hostroot,mount_tag=hostroot \
  -display none -serial stdio -monitor none -no-reboot -nic none </dev/null | tee "$guest_log"
status=${PIPESTATUS[0]}
set -e
ended=$(date +%s.%N)
boot_line=$(grep -m1 "vm-test: booted" "$guest_log" | awk '{print $3}')
echo "vm-test: host time $(awk "BEGIN {print $ended - $started}")s in all, QEMU $(awk "BEGIN {print $ended - $boot_start}")s, guest booted after ${boot_line:-?}s of its uptime"
[ "$status" -eq 124 ] || [ "$status" -eq 137 ] && fail "time limit of ${limit}s reached"
grep -q "vm-test: RESULT PASS" "$guest_log" || fail "see the guest's output above"
echo "vm-test: PASS"
