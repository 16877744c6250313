#!/usr/bin/env bash
# The run command checks the lesson's name before it installs or builds anything.
# cmake, apt-get, dpkg-query and xvfb-run are replaced by stubs that log their calls.
set -uo pipefail
script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(dirname "$(dirname "$script")")
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for tool in cmake apt-get dpkg-query xvfb-run; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\necho "install ok installed"\n' "$tool" "$stubs" >"$stubs/$tool"
  chmod +x "$stubs/$tool"
done

# The lessons the build defines, one per add_lesson_program.
expected=$(cat "$root"/programs/*.cmake | grep -o 'add_lesson_program([A-Za-z0-9_]*' | sed 's/.*(//' | sort)

passed=0 failed=0
fail() { echo "FAIL [$1]: $2"; failed=$((failed + 1)); }

# run [sh|bash] [name]: the script as a user types it, from another folder.
run() {
  local shell=$1
  shift
  : >"$stubs/calls"
  (cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY PATH="$stubs:$PATH" "$shell" "$script" "$@") >"$stubs/out" 2>"$stubs/err" </dev/null
}

# [sh ]name | what the first line of standard error must say
refusals=(
  "sh Matrixextremum|unknown lesson 'Matrixextremum' (lesson names are case-sensitive: did you mean MatrixExtremum?)"
  "Matrixextremum|unknown lesson 'Matrixextremum' (lesson names are case-sensitive: did you mean MatrixExtremum?)"
  "examA17_32|unknown lesson 'examA17_32' (lesson names are case-sensitive: did you mean ExamA17_32?)"
  "NoSuchLesson|unknown lesson 'NoSuchLesson'"
  "programs/MatrixExtremum|unknown lesson 'programs/MatrixExtremum'"
  "..|unknown lesson '..'"
  "|usage: $script <lesson>, one of:"
)
for row in "${refusals[@]}"; do
  name=${row%%|*} first=${row#*|} ok=1 shell=bash
  [[ "$name" == "sh "* ]] && shell=sh name=${name#sh }
  if [[ -n "$name" ]]; then run "$shell" "$name"; else run "$shell"; fi
  rc=$?
  [[ $rc == 2 ]] || { fail "$name" "exit status $rc, not 2"; ok=0; }
  [[ "$(head -n1 "$stubs/err")" == "$first" ]] || { fail "$name" "first line: $(head -n1 "$stubs/err")"; ok=0; }
  listed=$(grep '^  ' "$stubs/err" | sed 's/^  //')
  [[ "$listed" == "$expected" ]] || { fail "$name" "the list of lessons differs from the build's"; ok=0; }
  [[ ! -s "$stubs/calls" ]] || { fail "$name" "ran: $(tr '\n' ';' <"$stubs/calls")"; ok=0; }
  [[ ! -s "$stubs/out" ]] || { fail "$name" "wrote to standard output"; ok=0; }
  ((ok)) && passed=$((passed + 1))
done

# A right name goes on to build that lesson and run it.
run bash MatrixExtremum
rc=$?
if [[ $rc == 0 ]] && grep -q -- '--target MatrixExtremum$' "$stubs/calls" &&
  grep -q 'xvfb-run -a build/release/bin/MatrixExtremum$' "$stubs/calls"; then
  passed=$((passed + 1))
else
  fail MatrixExtremum "exit status $rc, calls: $(tr '\n' ';' <"$stubs/calls")"
fi

echo "$passed passed, $failed failed"
((failed == 0))
