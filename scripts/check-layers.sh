#!/usr/bin/env bash
# Checks the include arrows of app/ against the layer table of ARCHITECTURE.md:
#   1. no include runs upward (a layer includes only itself and the layers it may include);
#   2. no file outside a screen's folder includes that screen's controller.
# Prints each offending include and the two counts; exits 1 when either is not zero.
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

echo "layers: $files files checked"
echo "upward includes: $upward"
echo "includes of a screen's controller from outside its folder: $outside"
[ "$upward" -eq 0 ] && [ "$outside" -eq 0 ]
