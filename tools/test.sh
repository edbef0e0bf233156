#!/usr/bin/env bash
# Builds both builds and runs every test: the native core tests (ASan and
# UBSan), the Windows core and Win32 tests under Wine, and a bounded run of
# every fuzz target. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-15}

echo "== native build and tests"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"

echo "== windows build and tests (Wine)"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
xvfb-run -a ctest --preset windows

echo "== fuzz targets (${fuzz_seconds}s each)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for target in build/fuzz/tests/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  corpus=$(mktemp -d)
  echo "-- $(basename "$target")"
  "$target" -max_total_time="$fuzz_seconds" -max_len=4096 -rss_limit_mb=2048 -print_final_stats=0 \
    "$corpus" >"build/fuzz/$(basename "$target").log" 2>&1 \
    || { tail -50 "build/fuzz/$(basename "$target").log"; exit 1; }
  rm -rf "$corpus"
done
echo "all tests passed"
