#!/usr/bin/env bash
# Runs a command inside dbus-run-session with an unlocked throwaway keyring: the tests, and the
# benchmarks that open a stored book (its key is in the keychain), e.g.
#   dbus-run-session -- bash scripts/with-keyring.sh build-release/bench/frame_pacing/velmora_frame_pacing_bench
set -euo pipefail
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export HOME_KEYRING_DIR=$(mktemp -d)
export XDG_DATA_HOME=$HOME_KEYRING_DIR
eval "$(printf 'velmora-test\n' | gnome-keyring-daemon --unlock --components=secrets --daemonize)"
export GNOME_KEYRING_CONTROL
exec "$@"
