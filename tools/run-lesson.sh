#!/usr/bin/env bash
# Builds the lessons and runs one: tools/run-lesson.sh <lesson>
# Run with sh by mistake: go on in bash.
[ -n "${BASH_VERSION:-}" ] || exec bash "$0" "$@"
set -euo pipefail
cd "$(dirname "$0")/.."

# The lessons are the folders of programs/ that hold a program's entry routine.
mapfile -t lessons < <(find programs -mindepth 2 -maxdepth 2 -name main.cpp -printf "%h\n" | sed 's|^programs/||' | sort)

usage() {
  echo "usage: $0 <lesson>, one of:" >&2
  printf "  %s\n" "${lessons[@]}" >&2
  exit 2
}

name=${1:-}
[[ -n "$name" ]] || usage
known=
meant=()
for lesson in "${lessons[@]}"; do
  if [[ "$name" == "$lesson" ]]; then
    known=yes
  elif [[ "${name,,}" == "${lesson,,}" ]]; then
    meant+=("$lesson")
  fi
done
if [[ -z "$known" ]]; then
  if ((${#meant[@]})); then
    echo "unknown lesson '$name' (lesson names are case-sensitive: did you mean ${meant[*]}?)" >&2
  else
    echo "unknown lesson '$name'" >&2
  fi
  usage
fi

bash tools/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DLESSONS_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target "$name"
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: running $name in a virtual X server (xvfb-run)."
  exec xvfb-run -a "build/release/bin/$name"
fi
exec "build/release/bin/$name"
