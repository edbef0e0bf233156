#!/usr/bin/env bash
# Saves a screenshot of the virtual screen as PNG, for people (tests check
# window state, never pixels).
#   tools/screenshot.sh OUT.png                 the screen of $DISPLAY now
#   tools/screenshot.sh OUT.png COMMAND ARGS... runs the command under Xvfb
#                                              and takes the shot after
#                                              SHOT_SECONDS (default 5)
set -euo pipefail
out=$(realpath -m "$1"); shift

# xwd where it is installed, else ImageMagick's import.
shot='if command -v xwd >/dev/null 2>&1; then xwd -root -silent | convert xwd:- "png:$out"; else import -window root "$out"; fi'

if [ $# -eq 0 ]; then
  : "${DISPLAY:?no display: give a command to run under Xvfb}"
  eval "$shot"
else
  # xvfb-run keeps its display's authority in the temporary folder.
  . "$(dirname "${BASH_SOURCE[0]}")/tempfolder.sh"
  need_temp_folder screenshot.sh
  export out shot SHOT_SECONDS=${SHOT_SECONDS:-5}
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$@" & pid=$!
    sleep "$SHOT_SECONDS"
    eval "$shot"
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
  ' shot "$@"
fi
echo "screenshot: $out"
