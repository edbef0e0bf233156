#!/usr/bin/env bash
# Builds both builds and runs every test: the native core tests (ASan and
# UBSan), the Windows core and Win32 tests under Wine, and a bounded run of
# every fuzz target from its seed inputs (tools/fuzz.sh). Exits non-zero on
# any failure, a sanitizer report in a fuzz log included. The test programs
# run in shards at once (each Windows shard in a Wine prefix and on a display
# of its own); the time of each stage is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests, the wineserver and xvfb-run all write in the temporary folder:
# one that takes no file stops the run before anything is installed or built.
. tools/tempfolder.sh
need_temp_folder test.sh
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-15}

times=()
stage_start=$SECONDS
stage() {
  local now=$SECONDS
  [ -n "${stage_name:-}" ] && times+=("$(printf '%-34s %4ds' "$stage_name" $((now - stage_start)))")
  stage_name=$1 stage_start=$now
  [ -n "$1" ] && echo "== $1"
  return 0
}
report_times() {
  stage ""
  echo "== stage times"
  printf '   %s\n' "${times[@]}"
  printf '   %-34s %4ds\n' "total" "$SECONDS"
}
trap report_times EXIT

stage "set-up"
tools/setup.sh

stage "native build"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
stage "native tests"
ctest --preset native -j "$jobs"

stage "windows build"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
stage "windows tests (Wine)"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset windows -j "$jobs"

stage "fuzz build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
stage "fuzz targets (${fuzz_seconds}s each)"
tools/fuzz.sh build/fuzz "$fuzz_seconds"
stage ""
echo "all tests passed"
