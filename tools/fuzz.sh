#!/usr/bin/env bash
# Runs every fuzz target of a built fuzz tree for a bounded time, starting
# from its seed inputs (BUILD/seeds/TARGET, written by the build) with its
# dictionary (tests/fuzz/TARGET.dict) when it has one. New inputs go to a
# throwaway folder in the temporary folder. A run fails when the target fails
# or when its log holds a sanitizer report: the log's end is printed and the
# script exits non-zero.
#
#   tools/fuzz.sh [BUILD [SECONDS]]     (defaults: build/fuzz, $FUZZ_SECONDS or 15)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/fuzz}
seconds=${2:-${FUZZ_SECONDS:-15}}

# A report that does not end the process still fails the run.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
report='runtime error:|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|SUMMARY: [A-Za-z]*Sanitizer'

. tools/tempfolder.sh
corpora=$(mktemp -d 2>/dev/null) || no_temp_folder fuzz.sh
trap 'rm -rf "$corpora"' EXIT
mkdir -p "$build/fuzz-artifacts"

# One target: its log in BUILD/TARGET.log; prints what failed and returns
# non-zero on failure or a sanitizer report.
fuzz_one() {
  local target=$1 name seeds log max_len corpus status=0
  name=$(basename "$target")
  seeds="$build/seeds/$name"
  log="$build/$name.log"
  if [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
    echo "no seed inputs for $name in $seeds" >&2
    return 1
  fi
  # Room for the largest seed; no less than a plain 4 KiB.
  max_len=$(find "$seeds" -type f -printf '%s\n' | sort -n | tail -1)
  [ "$max_len" -ge 4096 ] || max_len=4096
  local options=(-max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="$build/fuzz-artifacts/$name-")
  [ -f "tests/fuzz/$name.dict" ] && options+=(-dict="tests/fuzz/$name.dict")
  corpus=$corpora/$name
  mkdir "$corpus"
  "$target" "${options[@]}" "$corpus" "$seeds" >"$log" 2>&1 || status=$?
  rm -rf "$corpus"
  if [ "$status" -ne 0 ] || grep -qE "$report" "$log"; then
    tail -50 "$log"
    if [ "$status" -ne 0 ]; then
      echo "$name failed (exit $status); log: $log; the failing input is in $build/fuzz-artifacts/" >&2
    else
      echo "$name: a sanitizer report in $log" >&2
    fi
    return 1
  fi
  echo "-- $name: $(grep -m1 -E '^#[0-9]+[[:space:]]+DONE' "$log" || echo done)"
}

# The targets run side by side, half as many at once as there are cores
# (each is one process; the other half keeps the machine usable).
targets=()
for target in "$build"/tests/fuzz/*_fuzz; do
  [ -x "$target" ] && targets+=("$target")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/tests/fuzz" >&2
  exit 1
fi
parallel=$(( $(nproc) / 2 ))
[ "$parallel" -ge 1 ] || parallel=1
failed=0
running=0
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
