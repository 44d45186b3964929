#!/usr/bin/env bash
# Usage: run_fuzzer.sh FUZZER [libFuzzer arguments...]
# Runs a fuzzer as a test and ends with one line of how many inputs a second it ran, which the
# test log keeps (libFuzzer's own figures are in lines it overwrites or spreads over several).
# The fuzzers lay out files for each input: on a memory file system when there is one, so a
# sync costs nothing and the rate is the code's, not the disk's.
set -uo pipefail
fuzzer=$1
shift
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$fuzzer" "$@" 2> >(tee "$log" >&2)
rc=$?
wait
runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)
seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
if [ -n "$runs" ] && [ -n "$seconds" ] && [ "$seconds" -gt 0 ]; then
    echo "$(basename "$fuzzer"): $((runs / seconds)) inputs a second ($runs inputs in $seconds s)"
else
    echo "$(basename "$fuzzer"): no rate (it stopped early)"
fi
exit $rc
