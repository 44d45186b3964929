#!/usr/bin/env bash
# Checks the include arrows of app/ against the layer table of ARCHITECTURE.md:
#   1. no include runs upward (a layer includes only itself and the layers it may include);
#   2. no file outside a screen's folder includes that screen's controller;
# and the QML files the same way:
#   3. no QML file outside a screen's folder names a C++ type that screen registers for QML (its
#      controller, or an object of its own), whether made, declared or found in the registry by name.
# Prints each offending include or name and the three counts; exits 1 when any is not zero.
set -euo pipefail
cd "$(dirname "$0")/../app"

# The layer of a path below app/, in REPLY; the composition root is every file at the top. (The
# answers come back in a variable, not printed: a subshell per include made the check take a
# minute.)
layer_of() {
    case "$1" in
    utils/*) REPLY=utils ;;
    api/*) REPLY=api ;;
    services/*) REPLY=services ;;
    sql/* | storage/*) REPLY=local ;;
    routes/*) REPLY=routes ;;
    session/*) REPLY=session ;;
    theme/* | platform/* | shared/*) REPLY=shared ;;
    presentation/*) REPLY=screens ;;
    */*) REPLY=unknown ;;
    *) REPLY=root ;;
    esac
}

# The layers each layer may include, itself among them, in REPLY.
allowed() {
    case "$1" in
    utils) REPLY="utils" ;;
    api) REPLY="api utils" ;;
    services) REPLY="services utils" ;;
    local) REPLY="local api services utils" ;;
    routes) REPLY="routes utils" ;;
    session) REPLY="session routes api services utils" ;;
    shared) REPLY="shared session routes local api services utils" ;;
    screens) REPLY="screens shared session routes local api services utils" ;;
    root) REPLY="root screens shared session routes local api services utils" ;;
    *) REPLY="" ;;
    esac
}

upward=0
outside=0
# Every quoted include of every C++ file, as "file target" lines from one awk: a process per file
# or per include made the check take a minute.
cpp_files=$(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
files=$(grep -c . <<<"$cpp_files" || true)
from=""
may=""
last=""
while read -r file target; do
    if [ "$file" != "$last" ]; then
        last=$file
        layer_of "$file"
        from=$REPLY
        allowed "$from"
        may=$REPLY
    fi
    # Bare names are generated files or the export header velmora_app.h, open to all.
    [[ "$target" == */* ]] || continue
    layer_of "$target"
    to=$REPLY
    [ "$to" = unknown ] && continue
    if [[ " $may " != *" $to "* ]]; then
        echo "upward: $file includes $target ($from -> $to)"
        upward=$((upward + 1))
    fi
    if [[ "$target" =~ ^presentation/([^/]+)/controller/ ]]; then
        screen=${BASH_REMATCH[1]}
        if [[ "$file" != presentation/"$screen"/* ]]; then
            echo "outside: $file includes $target"
            outside=$((outside + 1))
        fi
    fi
done < <(tr '\n' '\0' <<<"$cpp_files" | xargs -0 -r awk '
    /^[ \t]*#[ \t]*include[ \t]*"[^"]*"/ {
        t = $0
        sub(/^[^"]*"/, "", t)
        sub(/".*/, "", t)
        print FILENAME " " t
    }')

# The C++ types each screen registers for QML: "Type screen" per line.
screen_types=$(
    {
        find presentation -name '*.h' -exec grep -l 'QML_ELEMENT\|QML_NAMED_ELEMENT\|QML_SINGLETON' {} + |
            while IFS= read -r header; do
                screen=${header#presentation/}
                screen=${screen%%/*}
                sed -n -e 's/^[[:space:]]*class[[:space:]]\{1,\}VELMORA_APP_EXPORT[[:space:]]\{1,\}\([A-Za-z_][A-Za-z0-9_]*\).*/\1/p' \
                    -e 's/^[[:space:]]*class[[:space:]]\{1,\}\([A-Za-z_][A-Za-z0-9_]*\)[[:space:]]*\(final[[:space:]]*\)\{0,1\}:.*/\1/p' \
                    -e 's/.*QML_NAMED_ELEMENT(\([A-Za-z_][A-Za-z0-9_]*\)).*/\1/p' "$header" |
                    sed "s/\$/ $screen/"
            done
    } | sort -u
)

# Each QML file's words against those types, all files in one awk. Comments and the import lines
# say nothing about what a file uses; a type of the file's own screen is its own to use.
qml_list=$(find . -name '*.qml' | sed 's#^\./##' | sort)
qml_files=$(grep -c . <<<"$qml_list" || true)
foreign=0
while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    echo "qml: $hit"
    foreign=$((foreign + 1))
done < <(tr '\n' '\0' <<<"$qml_list" | xargs -0 -r awk -v types="$screen_types" '
    BEGIN {
        n = split(types, rows, "\n")
        for (i = 1; i <= n; i++) {
            if (split(rows[i], p, " ") == 2) screens[p[1]] = screens[p[1]] " " p[2]
        }
    }
    FNR == 1 {
        split("", seen)
        own = ""
        if (FILENAME ~ /^presentation\/[^\/]+\//) {
            own = substr(FILENAME, 14)
            sub(/\/.*/, "", own)
        }
    }
    {
        line = $0
        sub(/\/\/.*/, "", line)
        if (line ~ /^[ \t]*import[ \t]/) next
        while (match(line, /[A-Za-z_][A-Za-z0-9_]*/)) {
            w = substr(line, RSTART, RLENGTH)
            line = substr(line, RSTART + RLENGTH)
            if (w in seen || !(w in screens)) continue
            seen[w] = 1
            owner = ""
            m = split(screens[w], s, " ")
            for (j = 1; j <= m; j++) if (s[j] != own) owner = s[j]
            if (owner != "") print FILENAME " names " w " of presentation/" owner
        }
    }' | sort)

echo "layers: $files C++ files and $qml_files QML files checked"
echo "upward includes: $upward"
echo "includes of a screen's controller from outside its folder: $outside"
echo "QML names of a screen's types from outside its folder: $foreign"
[ "$upward" -eq 0 ] && [ "$outside" -eq 0 ] && [ "$foreign" -eq 0 ]
