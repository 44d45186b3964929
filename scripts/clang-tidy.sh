#!/usr/bin/env bash
# Runs clang-tidy (settings in .clang-tidy) over the C++ sources of a configured build.
#   scripts/clang-tidy.sh BUILD_DIR          the files changed since the merge base with main
#   scripts/clang-tidy.sh BUILD_DIR --all    every file of the compile database
#   scripts/clang-tidy.sh BUILD_DIR FILE...  these files
# The build compiles with GCC and a precompiled header: the database is rewritten for clang
# (GCC's -fcoroutines dropped, the precompiled header read as the plain header it came from).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$1
shift
MODE=${1:-changed}
JOBS=${TIDY_JOBS:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$BUILD_DIR/compile_commands.json" "$work" <<'PY'
import json, os, re, shutil, sys
source, work = sys.argv[1], sys.argv[2]
entries = json.load(open(source))
for entry in entries:
    command = entry["command"]
    command = command.replace(" -fcoroutines", "").replace(" -Winvalid-pch", "")
    def plain(match):
        header = match.group(1)
        copy = os.path.join(work, "pch", str(abs(hash(header))), os.path.basename(header))
        os.makedirs(os.path.dirname(copy), exist_ok=True)
        if not os.path.exists(copy):
            shutil.copy(header, copy)
        return "-include " + copy
    entry["command"] = re.sub(r"-include (\S+cmake_pch\.hxx)", plain, command)
json.dump(entries, open(os.path.join(work, "compile_commands.json"), "w"))
PY

if [ "$MODE" = --all ]; then
    files=$(python3 -c 'import json,sys; print("\n".join(e["file"] for e in json.load(open(sys.argv[1]))))' \
        "$work/compile_commands.json" | grep -E '/(app|runner|tests|bench)/' | grep -v '/build' || true)
elif [ "$MODE" != changed ]; then
    files=$(printf '%s\n' "$@" | sed "s#^\([^/]\)#$PWD/\1#")
else
    base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null ||
        echo HEAD~1)
    files=$(git diff --name-only --diff-filter=d "$base" -- '*.cpp' | sed "s#^#$PWD/#" || true)
fi
if [ -z "$files" ]; then
    echo "clang-tidy: no files to check"
    exit 0
fi
echo "clang-tidy: $(echo "$files" | wc -l) files, $JOBS jobs"
# shellcheck disable=SC2086
run-clang-tidy -quiet -j "$JOBS" -p "$work" $files
