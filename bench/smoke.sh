#!/usr/bin/env bash
# One benchmark's smoke run, as a test: passes when the program ends well and has printed the
# figure it ends with. The figure's value is the benchmark's own, read by people; no timing is
# checked here.
#
#   bench/smoke.sh FIGURE_PATTERN PROGRAM [ARGS...]   (FIGURE_PATTERN: an extended regex)
set -uo pipefail
pattern="$1"
shift
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1
status=$?
cat "$out"
if [ "$status" -ne 0 ]; then
  echo "smoke: $(basename "$1") ended with status $status" >&2
  exit 1
fi
if ! grep -Eq "$pattern" "$out"; then
  echo "smoke: $(basename "$1") printed no figure matching: $pattern" >&2
  exit 1
fi
