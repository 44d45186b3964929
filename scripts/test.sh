#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and sanitizers, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build-test}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WERROR=ON -DVELMORA_SANITIZE=ON
cmake --build "$BUILD_DIR" -j"$(nproc)"
# The secure-store tests talk to a real Secret Service: give them a private session bus and keyring.
dbus-run-session -- bash scripts/ctest-with-keyring.sh "$BUILD_DIR"
