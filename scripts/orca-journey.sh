#!/usr/bin/env bash
# Plays a member's journey (a wrong library code, sign-in, a voucher, a borrow, page turns, a
# corrected go-to page, zoom, a search with and without hits, the payment page, a help question
# opened and closed, a drop-down value chosen by keys) with the Orca screen reader listening, and
# prints what Orca spoke at each step and which expectations held. Everything runs in a private
# D-Bus session on a virtual X server against the sample service on 127.0.0.1; the folder
# build-sample/orca-journey keeps Orca's log and the app's output.
#
#   bash scripts/orca-journey.sh              installs what is missing, builds, plays the journey
#   bash scripts/orca-journey.sh --no-build   plays it again with what build-sample holds
#
# Exit status: 0 when every expectation held, 1 when one did not, 2 when the run itself failed.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-sample
run_dir=$build_dir/orca-journey
python=/usr/bin/python3 # Debian's, which has pyatspi

# Whether something answers on the local port.
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

if [ "${1:-}" = "--no-build" ]; then
  port=$(sed -n 's|^VELMORA_API_BASE_URL:STRING=http://127\.0\.0\.1:\([0-9]*\)$|\1|p' \
      "$build_dir/CMakeCache.txt" 2>/dev/null || true)
  [ -n "$port" ] && [ -x "$build_dir/runner/velmora" ] ||
    { echo "orca-journey: nothing built in $build_dir yet: run it once without --no-build" >&2; exit 2; }
  listening "$port" && { echo "orca-journey: port $port is taken: run it without --no-build" >&2; exit 2; }
  exec dbus-run-session -- bash scripts/orca-journey.sh --inside "$port"
fi

if [ "${1:-}" != "--inside" ]; then
  bash scripts/install-deps.sh --orca
  jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
  slot=()
  if command -v build-slot >/dev/null; then slot=(build-slot); fi

  # The service's address is compiled in: keep build-sample's port (as scripts/run.sh does)
  # while it is free, else take another and rebuild.
  port=""
  if [ -f "$build_dir/CMakeCache.txt" ]; then
    port=$(sed -n 's|^VELMORA_API_BASE_URL:STRING=http://127\.0\.0\.1:\([0-9]*\)$|\1|p' \
        "$build_dir/CMakeCache.txt")
  fi
  if [ -z "$port" ] || listening "$port"; then
    for _ in $(seq 50); do
      port=$((20000 + RANDOM % 40000))
      listening "$port" || break
    done
  fi
  # One build slot (where the machine has them) for the configure and the build.
  "${slot[@]}" bash -c 'cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=OFF "-DVELMORA_API_BASE_URL=$2" >/dev/null &&
    cmake --build "$1" -j"$3" --target velmora velmora_fake_service_program' \
      build "$build_dir" "http://127.0.0.1:$port" "$jobs"
  exec dbus-run-session -- bash scripts/orca-journey.sh --inside "$port"
fi

# Inside the private session bus.
port=$2
# One run at a time per build folder: they share the run folder and the service's port.
exec 8>"$build_dir/orca-journey.lock"
flock -n 8 || { echo "orca-journey: another run uses $build_dir; wait for it to end" >&2; exit 2; }
rm -rf "$run_dir"
mkdir -p "$run_dir"/{home,runtime,prefs}
run_dir=$(cd "$run_dir" && pwd)
chmod 700 "$run_dir/runtime"
# Nothing of the machine's own desktop settings, keyring or app data is read or written.
export HOME=$run_dir/home XDG_RUNTIME_DIR=$run_dir/runtime XDG_CONFIG_HOME=$run_dir/home/config
export XDG_DATA_HOME=$run_dir/home/data XDG_CACHE_HOME=$run_dir/home/cache
unset WAYLAND_DISPLAY

pids=()
stop_all() {
  local i
  # Newest first: the app before the service, the reader and the buses it talks over.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    for _ in $(seq 50); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
    kill -9 "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  pids=()
}
trap stop_all EXIT
trap 'exit 130' INT TERM

# Waits (at most 10 s) until the command succeeds.
wait_until() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
fail() { echo "orca-journey: $*" >&2; exit 2; }

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$run_dir/display" \
    >"$run_dir/xvfb.log" 2>&1 &
pids+=($!)
wait_until test -s "$run_dir/display" || fail "the X server did not start (see $run_dir/xvfb.log)"
export DISPLAY=":$(head -n1 "$run_dir/display")"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$run_dir/at-spi.log" 2>&1 &
pids+=($!)
# Whether a name is taken on the session bus (asked without starting anything).
has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q true
}
a11y_bus() { has_owner org.a11y.Bus; }
wait_until a11y_bus || fail "the accessibility bus did not start (see $run_dir/at-spi.log)"

# The app keeps the member's sign-in in the keychain: a throwaway one on this session's bus.
printf 'velmora-orca\n' | gnome-keyring-daemon --foreground --unlock --components=secrets \
    >"$run_dir/keyring.log" 2>&1 &
pids+=($!)
keyring() { has_owner org.freedesktop.secrets; }
wait_until keyring || fail "the keyring did not start (see $run_dir/keyring.log)"

"./$build_dir/tests/fake_service/velmora_fake_service" --port "$port" \
    >"$run_dir/service.log" 2>&1 &
pids+=($!)
# It prints its address and the sample sign-in once it listens.
service_up() { [ "$(wc -l <"$run_dir/service.log")" -ge 2 ]; }
wait_until service_up ||
  fail "the sample service did not start on port $port (see $run_dir/service.log)"

# Orca through a copy of its launcher that writes its log a line at a time (read while it runs),
# sends speech nowhere (it logs each utterance before handing it to a synthesizer), and neither
# stops nor yields to an Orca of another desktop of this user: it runs under its own process
# name, and there is none other in this private session to replace.
orca_launcher=$run_dir/orca-launcher.py
"$python" - /usr/bin/orca "$orca_launcher" <<'EOF'
import sys
source = open(sys.argv[1]).read()
patches = [
    ("debug.debugFile = open(args.debug_file, 'w')",
     "debug.debugFile = open(args.debug_file, 'w', buffering=1)"),
    ("setProcessName('orca')", "setProcessName('orca-journey')"),
    ("def otherOrcas():\n", "def otherOrcas():\n    return []\n"),
    ("from orca import settings\n",
     "from orca import settings\nsettings.speechFactoryModules = []\n"
     "settings.speechServerFactory = 'none'\n"),
]
for old, new in patches:
    if source.count(old) != 1:
        sys.exit("Orca's launcher differs from the one this harness knows: %r" % old)
    source = source.replace(old, new)
open(sys.argv[2], "w").write(source)
EOF
orca_log=$run_dir/orca-debug.log
"$python" "$orca_launcher" --user-prefs "$run_dir/prefs" --debug-file "$orca_log" \
    >"$run_dir/orca.out" 2>&1 &
orca_pid=$!
pids+=("$orca_pid")
wait_until grep -q "ORCA: Starting registry" "$orca_log" 2>/dev/null ||
  fail "Orca did not start (see $run_dir/orca.out)"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "./$build_dir/runner/velmora" \
    >"$run_dir/app.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")

set +e
# Each wait of the drive is bounded; this bounds the whole, should the bus itself hang.
timeout 600 "$python" scripts/orca_journey.py drive --orca-log "$orca_log" --marks "$run_dir/marks.json" \
    --app-pid "$app_pid"
drive_status=$?
set -e
# Orca flushes and closes its log when it ends; the report reads it whole.
kill "$app_pid" 2>/dev/null || true
kill "$orca_pid" 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
report_status=0
"$python" scripts/orca_journey.py report --orca-log "$orca_log" --marks "$run_dir/marks.json" ||
  report_status=$?
[ "$drive_status" -eq 0 ] || { echo "orca-journey: the journey stopped early (see $run_dir/app.log)" >&2; exit 2; }
exit "$report_status"
