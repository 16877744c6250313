#!/usr/bin/env bash
# Builds the lessons with the address and undefined-behaviour sanitizers and runs the
# whole test suite headless.
# Run with sh by mistake: go on in bash.
[ -n "${BASH_VERSION:-}" ] || exec bash "$0" "$@"
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DLESSONS_SANITIZE=ON >/dev/null
cmake --build build/test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
