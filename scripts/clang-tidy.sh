#!/usr/bin/env bash
# Runs clang-tidy (settings in .clang-tidy) over the C++ sources of a configured build.
#   scripts/clang-tidy.sh BUILD_DIR          what changed: since the merge base with main on a
#                                            branch, since the last landed main on main itself
#                                            (scripts/landed-base.sh)
#   scripts/clang-tidy.sh BUILD_DIR --all    every file of the compile database
#   scripts/clang-tidy.sh BUILD_DIR FILE...  these files
# A changed header is checked through one source that includes it, directly or through another
# header (its own .cpp where it has one): its findings show in any file that includes it, and
# checking every includer of a common header would not fit CI's time.
# The build compiles with GCC, a precompiled header and unity units: the database is rewritten for
# clang (GCC's own options dropped, the precompiled header read as the plain header it came from,
# each unit split into the files it includes).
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
    command = command.replace(" -Wno-subobject-linkage", "")
    def plain(match):
        header = match.group(1)
        copy = os.path.join(work, "pch", str(abs(hash(header))), os.path.basename(header))
        os.makedirs(os.path.dirname(copy), exist_ok=True)
        if not os.path.exists(copy):
            shutil.copy(header, copy)
        return "-include " + copy
    entry["command"] = re.sub(r"-include (\S+cmake_pch\.hxx)", plain, command)
# A unity unit becomes one entry per file it includes, each with the unit's command: every file is
# checked on its own, as it would compile alone.
unit_include = re.compile(r'^#include "([^"]+)"', re.M)
split = []
for entry in entries:
    unit = entry["file"]
    if not re.search(r"/Unity/unity_[^/]*\.cxx$", unit):
        split.append(entry)
        continue
    for member in unit_include.findall(open(unit).read()):
        split.append(dict(entry, file=member, command=entry["command"].replace(" -c " + unit, " -c " + member)))
json.dump(split, open(os.path.join(work, "compile_commands.json"), "w"))
PY

# Our own sources in the database (generated files of the build left out).
python3 -c 'import json,sys; print("\n".join(sorted({e["file"] for e in json.load(open(sys.argv[1]))})))' \
    "$work/compile_commands.json" | grep -E "^$PWD/(app|runner|tests|bench)/" >"$work/sources" || true

if [ "$MODE" = --all ]; then
    cp "$work/sources" "$work/files"
    echo "clang-tidy: every file"
elif [ "$MODE" != changed ]; then
    printf '%s\n' "$@" | sed "s#^\([^/]\)#$PWD/\1#" >"$work/files"
else
    base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)
    # On main itself the merge base is HEAD: take everything since the main that was last landed.
    if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
        base=$(bash scripts/landed-base.sh)
    fi
    echo "clang-tidy: changes since $(git rev-parse --short "$base" 2>/dev/null || echo "$base")"
    git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h' >"$work/changed"
    python3 - "$PWD" "$work/changed" "$work/sources" >"$work/files" <<'PY'
import os, re, sys
root, changed_list, sources_list = sys.argv[1:4]
changed = [os.path.join(root, p) for p in open(changed_list).read().split()]
sources = set(open(sources_list).read().split())
include = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)

# Who includes what, by the header's path: an include names the end of the path ("x.h",
# "area/x.h"); header names are unique across the tree, so the end is enough.
files = []
for top in ("app", "runner", "tests", "bench"):
    for folder, _, names in os.walk(os.path.join(root, top)):
        files += [os.path.join(folder, n) for n in names if n.endswith((".cpp", ".h"))]
includes = {}
for path in files:
    with open(path, errors="replace") as text:
        includes[path] = include.findall(text.read())

def names_file(path, name, header):
    # "../x.h" and "sub/x.h" resolve against the includer's folder first; an include path of
    # the build ("area/x.h") matches the end of the header's path.
    if os.path.normpath(os.path.join(os.path.dirname(path), name)) == header:
        return True
    return not name.startswith(".") and header.endswith("/" + name)

def includers(header):
    return [path for path, names in includes.items()
            if any(names_file(path, n, header) for n in names)]

def one_source(header):
    # Breadth first through including headers, the header's own .cpp preferred.
    own = header[:-2] + ".cpp"
    if own in sources:
        return own
    seen, layer = {header}, [header]
    while layer:
        found = sorted(p for h in layer for p in includers(h) if p in sources)
        if found:
            return found[0]
        layer = [p for h in layer for p in includers(h) if p.endswith(".h") and p not in seen]
        seen.update(layer)
    return None

picked = {p for p in changed if p.endswith(".cpp") and p in sources}
through = 0
for header in (p for p in changed if p.endswith(".h")):
    source = one_source(header)
    if source and source not in picked:
        picked.add(source)
        through += 1
    elif source is None:
        print(f"clang-tidy: {os.path.relpath(header, root)} is included by no source",
              file=sys.stderr)
print("\n".join(sorted(picked)))
print(f"clang-tidy: {through} of them for changed headers", file=sys.stderr)
PY
fi
sed -i '/^$/d' "$work/files"
count=$(wc -l <"$work/files")
if [ "$count" -eq 0 ]; then
    echo "clang-tidy: 0 files checked"
    exit 0
fi
echo "clang-tidy: checking $count files, $JOBS jobs"
# run-clang-tidy takes patterns: each file anchored and its dots escaped matches itself alone.
# shellcheck disable=SC2046
run-clang-tidy -quiet -j "$JOBS" -p "$work" $(sed 's/[.+]/\\&/g; s/.*/^&$/' "$work/files")
echo "clang-tidy: $count files checked, no findings"
