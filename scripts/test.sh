#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and AddressSanitizer, and runs every test.
# AddressSanitizer without debug information: with UBSan and -g as well, the build alone took about
# an hour on two cores. VELMORA_SANITIZE=ON (both sanitizers, with -g) stays for local runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The cheap checks first: formatting and the include arrows of the layer table.
bash scripts/check-format.sh
bash scripts/check-layers.sh
BUILD_DIR=${BUILD_DIR:-build-test}
# The benchmarks are compiled, so that none rots, but never run here: they are measured in a
# Release build.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WERROR=ON \
    -DVELMORA_SANITIZERS=address -DVELMORA_DEBUG_INFO=OFF -DVELMORA_BUILD_BENCH=ON
cmake --build "$BUILD_DIR" -j"$(nproc)"
# The screenshot tests save their pictures in the CI's log folder (a folder of the build otherwise).
export VELMORA_SCREENSHOT_DIR=${VELMORA_SCREENSHOT_DIR:-$PWD/$BUILD_DIR/screenshots}
# clang-tidy on what changed: since the merge base with main, or on main since the previous commit
# (every file takes longer than the CI's time allows on two cores; --all checks them all).
TIDY_JOBS=$(nproc) bash scripts/clang-tidy.sh "$BUILD_DIR"
# The secure-store tests talk to a real Secret Service: give them a private session bus and keyring.
dbus-run-session -- bash scripts/ctest-with-keyring.sh "$BUILD_DIR"
# The fuzzers' rates, which CTest keeps in its log only.
grep -h -e 'inputs a second' -e 'skipped, clang' "$BUILD_DIR/Testing/Temporary/LastTest.log" || true
