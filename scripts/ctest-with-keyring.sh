#!/usr/bin/env bash
# Runs inside dbus-run-session: starts an unlocked throwaway keyring, then CTest.
set -euo pipefail
BUILD_DIR=$1
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export HOME_KEYRING_DIR=$(mktemp -d)
export XDG_DATA_HOME=$HOME_KEYRING_DIR
eval "$(printf 'velmora-test\n' | gnome-keyring-daemon --unlock --components=secrets --daemonize)"
export GNOME_KEYRING_CONTROL
shift
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" "$@"
