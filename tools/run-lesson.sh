#!/usr/bin/env bash
# Builds the lessons and runs one: tools/run-lesson.sh <Deliverable>
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-}
if [[ -z "$name" ]]; then
  echo "usage: $0 <lesson>, one of:" >&2
  find programs -mindepth 1 -maxdepth 1 -type d -printf "  %f\n" | sort >&2
  exit 2
fi
bash tools/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DLESSONS_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target "$name"
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: running $name in a virtual X server (xvfb-run)."
  exec xvfb-run -a "build/release/bin/$name"
fi
exec "build/release/bin/$name"
