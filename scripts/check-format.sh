#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it (.clang-format at the
# top). clang-format-14 is Debian 12's; its output is the reference.
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT=$(command -v clang-format-14 || command -v clang-format)
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$FORMAT" --dry-run --Werror
echo "format: $(git ls-files -- '*.cpp' '*.h' | wc -l) files clean"
