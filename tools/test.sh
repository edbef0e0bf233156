#!/usr/bin/env bash
# Builds both builds and runs every test: the native core tests (ASan and
# UBSan), the Windows core and Win32 tests under Wine, and a bounded run of
# every fuzz target from its seed inputs (tools/fuzz.sh). Exits non-zero on
# any failure, a sanitizer report in a fuzz log included.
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
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset windows

echo "== fuzz targets (${fuzz_seconds}s each, from their seeds)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
tools/fuzz.sh build/fuzz "$fuzz_seconds"
echo "all tests passed"
