#!/usr/bin/env bash
# Installs what is missing, builds a release and starts the app.
#
#   bash scripts/run.sh                  against the bundled sample service (tests/fake_service),
#                                        started on a free local port and stopped with the app
#   bash scripts/run.sh --service URL    against the service at URL
#
# Other arguments go to CMake; -DVELMORA_API_BASE_URL=URL names a real service as --service does.
# The app itself takes no options and reads no configuration file: the service's address is
# compiled in, so the sample run has a build folder of its own (build-sample) whose address is
# the sample service's port, kept from one run to the next while that port stays free.
set -euo pipefail
cd "$(dirname "$0")/.."

service=""
cmake_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --service)
      [ $# -ge 2 ] || { echo "--service needs the service's address" >&2; exit 2; }
      service=$2
      shift 2
      ;;
    --service=*)
      service=${1#--service=}
      shift
      ;;
    -DVELMORA_API_BASE_URL=*)
      service=${1#-DVELMORA_API_BASE_URL=}
      shift
      ;;
    *)
      cmake_args+=("$1")
      shift
      ;;
  esac
done
case "$service" in
  "" | http://* | https://*) ;;
  *) echo "the service's address must start with http:// or https://: $service" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

if [ -n "$service" ]; then
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF \
      -DVELMORA_BUILD_BENCH=OFF "-DVELMORA_API_BASE_URL=$service" ${cmake_args[@]+"${cmake_args[@]}"}
  cmake --build build-release -j"$jobs"
  exec ./build-release/runner/velmora
fi

# Whether something answers on the local port.
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

pick_port() {
  local p
  for _ in $(seq 50); do
    p=$((20000 + RANDOM % 40000))
    listening "$p" || { echo "$p"; return; }
  done
  echo "no free local port found for the sample service" >&2
  exit 1
}

build_dir=build-sample
port=""
if [ -f "$build_dir/CMakeCache.txt" ]; then
  port=$(sed -n 's|^VELMORA_API_BASE_URL:STRING=http://127\.0\.0\.1:\([0-9]*\)$|\1|p' \
      "$build_dir/CMakeCache.txt")
fi
if [ -z "$port" ] || listening "$port"; then
  port=$(pick_port)
fi

build_sample() {
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=ON \
      -DVELMORA_BUILD_BENCH=OFF "-DVELMORA_API_BASE_URL=http://127.0.0.1:$1" \
      ${cmake_args[@]+"${cmake_args[@]}"} >/dev/null
  cmake --build "$build_dir" -j"$jobs" --target velmora velmora_fake_service_program
}
build_sample "$port"

log="$build_dir/sample-service.log"
service_pid=""
stop_service() {
  if [ -n "$service_pid" ]; then
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
  fi
}
trap stop_service EXIT
trap 'exit 130' INT TERM

start_service() {
  "./$build_dir/tests/fake_service/velmora_fake_service" --port "$1" >"$log" 2>&1 &
  service_pid=$!
  for _ in $(seq 100); do
    # It prints its address and the sample sign-in once it listens.
    [ "$(wc -l <"$log")" -ge 2 ] && return 0
    kill -0 "$service_pid" 2>/dev/null || break
    sleep 0.1
  done
  stop_service
  service_pid=""
  return 1
}
if ! start_service "$port"; then
  # Taken since it was picked: another port, so another address compiled in.
  port=$(pick_port)
  build_sample "$port"
  start_service "$port" || { echo "the sample service did not start (see $log)" >&2; exit 1; }
fi

# The service's own second line names the sample library and member.
echo "No service given: the sample service runs on http://127.0.0.1:$port ($(sed -n 2p "$log")); scripts/run.sh --service URL uses a real one."
"./$build_dir/runner/velmora"
