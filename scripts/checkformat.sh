#!/usr/bin/env bash
# Fails when a tracked C++ file differs from .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/checkformat.$$; then
    grep -oE '^[^:]+:[0-9]+:[0-9]+: ' /tmp/checkformat.$$ | cut -d: -f1 | sort -u | sed 's/^/differs from .clang-format: /'
    rm -f /tmp/checkformat.$$
    echo "Run: git ls-files '*.cpp' '*.h' | xargs clang-format -i"
    exit 1
fi
rm -f /tmp/checkformat.$$
