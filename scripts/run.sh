#!/usr/bin/env bash
# Installs what is missing, builds a release and starts the app.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF "$@"
cmake --build build-release -j"$(nproc)"
exec ./build-release/runner/velmora
