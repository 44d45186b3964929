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

# The layer of a path below app/; the composition root is every file at the top.
layer_of() {
    case "$1" in
    utils/*) echo utils ;;
    api/*) echo api ;;
    services/*) echo services ;;
    sql/* | storage/*) echo local ;;
    routes/*) echo routes ;;
    session/*) echo session ;;
    theme/* | platform/* | shared/*) echo shared ;;
    presentation/*) echo screens ;;
    */*) echo unknown ;;
    *) echo root ;;
    esac
}

# The layers each layer may include, itself among them.
allowed() {
    case "$1" in
    utils) echo "utils" ;;
    api) echo "api utils" ;;
    services) echo "services utils" ;;
    local) echo "local api services utils" ;;
    routes) echo "routes utils" ;;
    session) echo "session routes api services utils" ;;
    shared) echo "shared session routes local api services utils" ;;
    screens) echo "screens shared session routes local api services utils" ;;
    root) echo "root screens shared session routes local api services utils" ;;
    *) echo "" ;;
    esac
}

upward=0
outside=0
files=0
while IFS= read -r file; do
    files=$((files + 1))
    from=$(layer_of "$file")
    while IFS= read -r target; do
        # Bare names are generated files or the export header velmora_app.h, open to all.
        [[ "$target" == */* ]] || continue
        to=$(layer_of "$target")
        [ "$to" = unknown ] && continue
        if [[ " $(allowed "$from") " != *" $to "* ]]; then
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
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)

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

qml_files=0
foreign=0
while IFS= read -r file; do
    qml_files=$((qml_files + 1))
    own=""
    [[ "$file" =~ ^presentation/([^/]+)/ ]] && own=${BASH_REMATCH[1]}
    # Comments and the import lines say nothing about what the file uses.
    words=$(sed -e 's#//.*##' -e '/^[[:space:]]*import[[:space:]]/d' "$file" |
        grep -o '[A-Za-z_][A-Za-z0-9_]*' | sort -u)
    while IFS= read -r hit; do
        echo "qml: $file names $hit"
        foreign=$((foreign + 1))
    done < <(awk -v own="$own" 'NR == FNR { if ($2 != own) owner[$1] = $2; next }
                                 $1 in owner { print $1 " of presentation/" owner[$1] }' \
        <(echo "$screen_types") <(echo "$words"))
done < <(find . -name '*.qml' | sed 's#^\./##' | sort)

echo "layers: $files C++ files and $qml_files QML files checked"
echo "upward includes: $upward"
echo "includes of a screen's controller from outside its folder: $outside"
echo "QML names of a screen's types from outside its folder: $foreign"
[ "$upward" -eq 0 ] && [ "$outside" -eq 0 ] && [ "$foreign" -eq 0 ]
