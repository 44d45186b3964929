#!/usr/bin/env bash
# Prints the commit of the main that was last landed, which a submission's checks compare against:
# the newer of
#   - the commit in .ci/tidy-base (set by a working session to the main it started from), and
#   - the newest first-parent commit older than four hours (a session lasts at most three, so
#     that commit was landed before the submission began).
# A shallow clone is deepened from its origin first; with no base to be found it prints the empty
# tree, so that every file counts as changed.
set -euo pipefail
cd "$(dirname "$0")/.."

candidates() {
    local marker
    marker=$(tr -d '[:space:]' <.ci/tidy-base 2>/dev/null || true)
    if [ -n "$marker" ] && git merge-base --is-ancestor "$marker" HEAD 2>/dev/null; then
        git rev-parse "$marker"
    fi
    git rev-list -1 --first-parent --before='4 hours ago' HEAD 2>/dev/null || true
}

pick() {
    local best="" c
    for c in $(candidates); do
        if [ -z "$best" ] || git merge-base --is-ancestor "$best" "$c" 2>/dev/null; then
            best=$c
        fi
    done
    echo "$best"
}

base=$(pick)
if [ -z "$base" ] && [ "$(git rev-parse --is-shallow-repository)" = true ]; then
    git fetch -q --deepen=1000 2>/dev/null || true
    base=$(pick)
fi
if [ -z "$base" ]; then
    echo "landed-base: no landed main in this clone's history; every file counts as changed" >&2
    git hash-object -t tree /dev/null
else
    echo "$base"
fi
