#!/usr/bin/env bash
# Builds the editor and opens it on a generated sample project. With a display
# the editor opens there; without one it runs under Xvfb and a screenshot is
# saved to build/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
tools/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"
cmake --preset native >/dev/null
cmake --build --preset native -j "$(nproc)" --target make_sample_project

project=$root/build/sample
rm -rf "$project"
build/native/tools/make_sample_project "$project"
# The Ogg player library goes beside the program, where the editor loads it from.
cp build/windows/TorvaneEditor.exe build/windows/Vox.dll "$project/"

export WINEPREFIX=$root/build/windows/wineprefix WINEDEBUG=-all LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml="
cd "$project"
if [ -n "${DISPLAY:-}" ]; then
  exec wine TorvaneEditor.exe
fi
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wine TorvaneEditor.exe & pid=$!
  sleep "${RUN_SECONDS:-8}"
  import -window root "'"$root"'/build/screenshot.png"
  kill $pid 2>/dev/null || true
  wineserver -k 2>/dev/null || true
'
echo "screenshot: build/screenshot.png"
