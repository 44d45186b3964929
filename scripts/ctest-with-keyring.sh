#!/usr/bin/env bash
# Runs inside dbus-run-session: CTest with an unlocked throwaway keyring.
set -euo pipefail
BUILD_DIR=$1
shift
exec bash "$(dirname "$0")/with-keyring.sh" \
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" "$@"
