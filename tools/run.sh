#!/usr/bin/env bash
# Builds the editor and opens it on a generated sample project. With a display
# the editor opens there; without one it runs under Xvfb and, once its main
# window is up, a screenshot is saved to build/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
tools/setup.sh

# Only what is run: the editor, its Ogg player library and the sample writer.
cmake --preset windows >/dev/null
cmake --build --preset windows --target TorvaneEditor Vox
cmake --preset native >/dev/null
cmake --build --preset native --target make_sample_project

project=$root/build/sample
rm -rf "$project"
build/native/tools/make_sample_project "$project"
# The Ogg player library goes beside the program, where the editor loads it from.
cp build/windows/TorvaneEditor.exe build/windows/Vox.dll "$project/"

. tools/wineprefix.sh
wine_env "$root/build/windows/wineprefix"
wine_prepare_prefix
cd "$project"
if [ -n "${DISPLAY:-}" ]; then
  exec wine TorvaneEditor.exe
fi

# The caption of the main editor window: the program name, two blanks and the
# stage file, which the sample's configuration opens (the hidden application
# window has the program name alone).
export MAIN_TITLE="トーヴェイン4  data.stg4.Sample\\.stg4_[0-9]*"
export SHOT=$root/build/screenshot.png WAIT_SECONDS=${WAIT_SECONDS:-120}
rm -f "$SHOT"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wine TorvaneEditor.exe & pid=$!
  status=0
  deadline=$((SECONDS + WAIT_SECONDS))
  until xdotool search --onlyvisible --name "^$MAIN_TITLE\$" >/dev/null 2>&1; do
    if ! kill -0 $pid 2>/dev/null; then
      echo "run.sh: the editor ended before its main window \"$MAIN_TITLE\" appeared" >&2
      status=1
      break
    fi
    if [ $SECONDS -ge $deadline ]; then
      echo "run.sh: the main window \"$MAIN_TITLE\" did not appear within ${WAIT_SECONDS}s" >&2
      status=1
      break
    fi
    sleep 0.5
  done
  if [ $status = 0 ]; then
    # The window is mapped before it is painted: wait until two looks at the
    # screen agree (at most a few seconds).
    prev=
    for _ in $(seq 20); do
      sleep 0.25
      now=$(import -window root rgb:- | md5sum)
      [ "$now" = "$prev" ] && break
      prev=$now
    done
  fi
  import -window root "$SHOT"
  kill $pid 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  exit $status
' || { echo "the screen at that moment: build/screenshot.png" >&2; exit 1; }
echo "screenshot: build/screenshot.png"
