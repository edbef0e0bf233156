#!/usr/bin/env bash
# Builds the editor and opens it on a generated sample project. With a display
# the editor opens there; without one it runs under Xvfb and, once start-up
# has ended, a screenshot is saved to build/screenshot.png.
#
# Every run writes the sample project anew: build/sample and what was saved
# there are removed first. `tools/run.sh --again` starts the editor once more
# on the sample project as it is: nothing is installed, built or written
# anew, except that a program and Vox.dll of the build newer than the
# project's copies are copied over them.
set -euo pipefail
cd "$(dirname "$0")/.."
# Wine and xvfb-run write in the temporary folder: one that takes no file
# stops the run before anything is installed or built.
. tools/tempfolder.sh
need_temp_folder run.sh
root=$(pwd)
project=$root/build/sample
if [ "${1:-}" = --again ]; then
  if [ ! -f "$project/TorvaneEditor.exe" ] || [ ! -f build/windows/tools/startup_probe.exe ]; then
    echo "run.sh: no finished build and sample project yet; run tools/run.sh first" >&2
    exit 1
  fi
  # A program rebuilt since is the one that starts.
  cp -u build/windows/TorvaneEditor.exe build/windows/Vox.dll "$project/"
else
  tools/setup.sh

  # Only what is run: the editor, its Ogg player library, the probe of its
  # start-up and the sample writer.
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target TorvaneEditor Vox startup_probe
  cmake --preset native >/dev/null
  cmake --build --preset native --target make_sample_project

  rm -rf "$project"
  build/native/tools/make_sample_project "$project"
  # The Ogg player library goes beside the program, where the editor loads it from.
  cp build/windows/TorvaneEditor.exe build/windows/Vox.dll "$project/"
fi

. tools/wineprefix.sh
wine_env "$root/build/windows/wineprefix"
wine_prepare_prefix
cd "$project"
if [ -n "${DISPLAY:-}" ]; then
  exec wine TorvaneEditor.exe
fi

# Start-up has ended once the common block palette window is visible and the
# main editor window shows its toolbar (tools/startupprobe_win.cpp asks the
# windows themselves; a window that is mapped may not be painted yet); then
# the screen has to stay unchanged for a second. The caption of the main
# editor window is the program name, two blanks and the stage file, which the
# sample's configuration opens: "トーヴェイン4  data\stg4\Sample.stg4_693".
export MAIN_TITLE="トーヴェイン4  data\\stg4\\Sample.stg4_"
export PROBE=$root/build/windows/tools/startup_probe.exe
export SHOT=$root/build/screenshot.png WAIT_SECONDS=${WAIT_SECONDS:-120}
rm -f "$SHOT"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wine TorvaneEditor.exe & pid=$!
  deadline=$((SECONDS + WAIT_SECONDS))
  fail() {
    echo "run.sh: $1" >&2
    import -window root "$SHOT"
    kill $pid 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    exit 1
  }
  until wine "$PROBE" "$MAIN_TITLE" >/dev/null 2>&1; do
    kill -0 $pid 2>/dev/null || fail "the editor ended before its start-up was over"
    [ $SECONDS -lt $deadline ] ||
      fail "the palette window and the toolbar of \"$MAIN_TITLE...\" did not appear within ${WAIT_SECONDS}s"
    sleep 0.5
  done
  # Four more looks a quarter of a second apart, all equal to the first.
  prev= same=0
  while [ $same -lt 4 ]; do
    [ $SECONDS -lt $deadline ] || fail "the screen did not settle within ${WAIT_SECONDS}s"
    kill -0 $pid 2>/dev/null || fail "the editor ended before its start-up was over"
    sleep 0.25
    now=$(import -window root rgb:- | md5sum)
    if [ "$now" = "$prev" ]; then same=$((same + 1)); else same=0; fi
    prev=$now
  done
  import -window root "$SHOT"
  kill $pid 2>/dev/null || true
  wineserver -k 2>/dev/null || true
' || { echo "the screen at that moment: build/screenshot.png" >&2; exit 1; }
echo "screenshot: build/screenshot.png"
