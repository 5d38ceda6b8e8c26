#!/usr/bin/env bash
# test_package.sh <build dir> <work dir> [package.deb]
# Packs the build's binaries with CPack (or takes the given .deb), unpacks the package and
# checks what an installed system gets from it: the programs, the udev rule, a desktop
# entry whose command and icon are in the package, the icon theme, AppStream metadata
# that names that desktop entry, Depends on the Qt and Qwt libraries, the manual pages
# (rendered without a warning), the translations, limiterctl's bash completion, the
# Debian doc files, and lintian: no error (warnings and notes are listed).
set -euo pipefail
build=$(realpath "$1")
work=$2
deb=${3:-}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
if [ -z "$deb" ]; then
  cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
  debs=("$work"/*.deb)
  [ -f "${debs[0]}" ] || { cat "$work/cpack.log"; echo "FAIL: cpack made no .deb"; exit 1; }
  deb=${debs[0]}
fi
echo "package: $deb ($(stat -c %s "$deb") bytes)"
root=$work/root
dpkg-deb -x "$deb" "$root"
dpkg-deb -c "$deb" | awk '{print "  " $NF}'

[ "$(dpkg-deb -f "$deb" Package)" = limiterconfig ] || fail "package name is not limiterconfig"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -Eq '(^|[ ,])libqt5core5a( |,|$)' <<<"$depends" || fail "Depends does not name libqt5core5a"
grep -Eq '(^|[ ,])libqt5widgets5( |,|$)' <<<"$depends" || fail "Depends does not name libqt5widgets5"
grep -Eq '(^|[ ,])libqwt-qt5-[0-9]+( |,|$)' <<<"$depends" || fail "Depends does not name the Qwt library"

for prog in limiterconfig limitersim; do
  [ -x "$root/usr/bin/$prog" ] || fail "usr/bin/$prog missing or not executable"
done
[ -x "$root/usr/bin/limiterctl" ] || fail "no command-line tool (usr/bin/limiterctl)"
for f in "$root"/usr/bin/*; do
  file -b "$f" | grep -q 'ELF.*, stripped' || fail "${f#"$root"/} is not a stripped ELF executable"
done

src=$(dirname "$(realpath "$0")")/../..
rule=$root/usr/lib/udev/rules.d/70-zelvo-limiter.rules
cmp -s "$rule" "$src/packaging/70-zelvo-limiter.rules" || fail "udev rule missing or not the shipped one"

mapfile -t desktops < <(find "$root/usr/share/applications" -name '*.desktop' 2>/dev/null)
if [ ${#desktops[@]} -ne 1 ]; then
  fail "expected one desktop file, found ${#desktops[@]}"
else
  desktop=${desktops[0]}
  # Some errors ("will be fatal in the future") still exit 0: any complaint fails.
  out=$(desktop-file-validate "$desktop" 2>&1) || true
  echo "desktop-file-validate $(basename "$desktop"): ${out:-no complaints}"
  [ -z "$out" ] || fail "desktop-file-validate complains"
  exec_prog=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$root/usr/bin/$exec_prog" ] || fail "desktop Exec=$exec_prog is not in usr/bin"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for size in 16 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    file -b "$png" 2>/dev/null | grep -q "PNG image data, $size x $size," || fail "no ${size}x${size} PNG for Icon=$icon"
  done
  grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" 2>/dev/null || fail "no scalable icon for Icon=$icon"

  id=$(basename "$desktop" .desktop)
  metainfo=$root/usr/share/metainfo/$id.metainfo.xml
  if [ ! -f "$metainfo" ]; then
    fail "no metainfo usr/share/metainfo/$id.metainfo.xml"
  else
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo does not launch $id.desktop"
    grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no default screenshot"
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
    echo "appstreamcli validate --no-net $(basename "$metainfo"): $out"
    grep -Eq '^[EWI]: ' <<<"$out" && fail "appstreamcli validate has complaints"
  fi
fi

for page in limiterconfig limiterctl limitersim; do
  man=$root/usr/share/man/man1/$page.1.gz
  if [ ! -f "$man" ]; then
    fail "no manual page usr/share/man/man1/$page.1.gz"
  else
    out=$(mandoc -T lint -W warning "$man" 2>&1) || true
    [ -z "$out" ] || fail "mandoc -T lint $page.1: $out"
  fi
done
for lang in de nl fr; do
  [ -s "$root/usr/share/limiterconfig/translations/limiterconfig_$lang.qm" ] \
    || fail "no translation usr/share/limiterconfig/translations/limiterconfig_$lang.qm"
  for page in limiterconfig limiterctl limitersim; do
    [ -s "$root/usr/share/man/$lang/man1/$page.1.gz" ] \
      || fail "no manual page usr/share/man/$lang/man1/$page.1.gz"
  done
done
cmp -s "$root/usr/share/bash-completion/completions/limiterctl" "$src/packaging/limiterctl.bash-completion" \
  || fail "limiterctl's bash completion missing or not the shipped one"
doc=$root/usr/share/doc/limiterconfig
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" 2>/dev/null \
  || fail "no machine-readable usr/share/doc/limiterconfig/copyright"
version=$(dpkg-deb -f "$deb" Version)
head -1 < <(gzip -dc "$doc/changelog.Debian.gz" 2>/dev/null) | grep -q "^limiterconfig ($version)" \
  || fail "usr/share/doc/limiterconfig/changelog.Debian.gz does not start with version $version"
if [ -f "$root/usr/share/metainfo/org.example.zelvo.limiterconfig.metainfo.xml" ]; then
  grep -q "<release version=\"${version%%-*}\" date=\"[0-9-]*\"" \
    "$root/usr/share/metainfo/org.example.zelvo.limiterconfig.metainfo.xml" \
    || fail "metainfo has no release ${version%%-*}"
fi

# Errors fail; warnings and notes are listed for the record.
lintian_out=$(lintian --allow-root --display-info "$deb" 2>&1) || true
echo "lintian $(basename "$deb"):"
echo "${lintian_out:-  no tags}" | sed 's/^/  /'
grep -q '^E: ' <<<"$lintian_out" && fail "lintian reports errors"

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package checks passed"
