#!/usr/bin/env bash
# scripts/package.sh [build dir]: builds the programs in Release in a build directory of
# their own (build-package) and packs them into a Debian package there, then checks it.
# Install it with: sudo apt install ./build-package/limiterconfig_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
"$(pwd)/scripts/deps.sh"
dir=${1:-build-package}
if [ ! -f "$dir/build.ninja" ]; then
  # Keeps cpack's install step from building the tests and benchmarks too. The
  # compiler and linker flags are Debian's hardening ones, as a Debian build has them.
  flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)"
fi
# Only what the package installs; the tests and benchmarks are not needed for it.
targets=()
available=$(cmake --build "$dir" --target help)
for t in limiterconfig limitersim limiterctl translations packaging_docs; do
  grep -q "^$t:" <<<"$available" && targets+=("$t")
done
cmake --build "$dir" --parallel "$(nproc)" --target "${targets[@]}"
rm -f "$dir"/*.deb
(cd "$dir" && cpack)
deb=$(ls "$dir"/*.deb)
bash tests/packaging/test_package.sh "$dir" "$dir/package-check" "$deb" >"$dir/package-check.log" \
  || { cat "$dir/package-check.log"; exit 1; }
echo "Built $deb; install it with: sudo apt install ./$deb"
