#!/usr/bin/env bash
# tools/wine-run hands the caller the program's standard output and error,
# and their end when the program ends, though the programs Wine starts for
# the prefix keep the program's own output open long after (tools/wine-run
# says why). Wine itself is played by a script on the path: it writes lines
# to both streams, leaves a program behind that holds both, as the
# wineserver does, ends each stream with an unfinished line and exits with
# 3. Both streams on one pipe keep the order the program wrote them in.
# Where the temporary folder takes no file, wine-run stops with one line
# before it runs or writes anything.
#
#   tests/tools/wine_run_test.sh TOOLS_FOLDER
set -uo pipefail
wine_run=$1/wine-run
work=$(mktemp -d 2>/dev/null) || {
  echo "wine_run_test.sh: no temporary folder can be made in ${TMPDIR:-/tmp}: point TMPDIR at a folder that takes files" >&2
  exit 1
}
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# A build folder with a prefix that needs no set-up, one whose prefix is yet
# to be made, and the stand-ins, which note each run in $RAN.
mkdir -p "$work/build/wineprefix" "$work/fresh" "$work/bin"
touch "$work/build/CMakeCache.txt" "$work/build/wineprefix/"{system.reg,.x11-unmanaged,.font-substitutes}
touch "$work/fresh/CMakeCache.txt"
cat >"$work/bin/wine" <<'EOF'
#!/usr/bin/env bash
echo "wine $*" >>"$RAN"
if [ -n "${INTERLEAVED:-}" ]; then
  for ((i = 1; i <= INTERLEAVED; i++)); do
    echo "out $i"
    echo "err $i" >&2
  done
else
  echo "out: $*"
  echo "err: $*" >&2
fi
if [ -n "${HOLDER_FILE:-}" ]; then
  sleep 60 &
  echo $! >"$HOLDER_FILE"
fi
printf 'last out'
printf 'last err' >&2
exit 3
EOF
for tool in wineboot wineserver; do
  printf '#!/bin/sh\necho "%s $*" >>"$RAN"\n' "$tool" >"$work/bin/$tool"
done
chmod +x "$work/bin/"*
prog=$work/build/prog.exe
export RAN=$work/ran

# run: wine-run's output and error, each read to its end through a pipe of
# its own, into $work/out and $work/err (tools/unprivileged's warning left
# out: it depends on the machine); its status in $status.
run() {
  { PATH="$work/bin:$PATH" "$wine_run" "$prog" one two 2>&1 1>&3 3>&- | cat >"$work/err"; } 3>&1 | cat >"$work/out"
  status=$?
  sed -i '/^unprivileged: warning: /d' "$work/err"
}

# run_merged: the same with both streams on one pipe (2>&1), into $work/out.
run_merged() {
  PATH="$work/bin:$PATH" "$wine_run" "$prog" one two 2>&1 | cat >"$work/out"
  status=$?
  sed -i '/^unprivileged: warning: /d' "$work/out"
}

# Whether the process lives (a zombie nobody reaps, as in a container
# whose first process reaps none, has ended).
alive() {
  local state
  state=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null)
  [ -n "$state" ] && [ "$state" != Z ]
}

fail() {
  echo "FAILED: $1" >&2
  failures=$((failures + 1))
}

# expect NAME FILE TEXT: the file holds exactly the text.
expect() {
  local got
  got=$(cat "$2"; echo .)
  got=${got%.}
  [ "$got" = "$3" ] || fail "$1: expected $(printf %q "$3"), got $(printf %q "$got")"
}

# ended NAME: the streams ended while the program left behind still lived.
ended() {
  holder=$(cat "$work/holder" 2>/dev/null)
  if [ -z "$holder" ]; then
    fail "$1: the stand-in for Wine did not run"
  elif ! alive "$holder"; then
    fail "$1: the output ended only when the program left behind did"
  fi
  [ "$status" = 3 ] || fail "$1: the program's exit status 3 came back as $status"
  [ -n "$holder" ] && kill "$holder" 2>/dev/null
  holder=
  rm -f "$work/holder"
}

# The relay: every byte of each stream reaches the caller's, and the streams
# end while the program left behind still holds the program's own.
export TMPDIR=$work HOLDER_FILE=$work/holder
run
ended relayed
expect "relayed standard output" "$work/out" $'out: '"$prog"$' one two\nlast out'
expect "relayed standard error" "$work/err" $'err: '"$prog"$' one two\nlast err'

# One pipe for both: the lines come in the order written, however fast.
lines=200 interleaved=
for ((i = 1; i <= lines; i++)); do interleaved+="out $i"$'\n'"err $i"$'\n'; done
INTERLEAVED=$lines run_merged
ended merged
expect "merged output and error" "$work/out" "${interleaved}last outlast err"

# A temporary folder that takes no file: one line, and nothing run, made or
# written, the prefix to be made included.
unset HOLDER_FILE
prog=$work/fresh/prog.exe
: >"$work/file"
rm -f "$RAN"
# What is there, the two files of the streams aside (sed -i renews them).
listing() { find "$work" -printf '%p %s\n' | grep -v "^$work/\(out\|err\) " | sort; }
before=$(listing)
for case in "none:it does not exist" "file:it is not a folder"; do
  folder=$work/${case%%:*}
  for way in run run_merged; do
    TMPDIR=$folder $way
    name="TMPDIR $folder ($way)"
    [ "$status" = 1 ] || fail "$name: exit status $status, not 1"
    line="wine-run: no temporary file can be made in $folder (${case#*:}): point TMPDIR at a folder that takes files"
    if [ "$way" = run ]; then
      expect "$name: standard output" "$work/out" ""
      expect "$name: standard error" "$work/err" "$line"$'\n'
    else
      expect "$name: output" "$work/out" "$line"$'\n'
    fi
    after=$(listing)
    [ "$after" = "$before" ] ||
      fail "$name: something was run or written: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]')"
  done
done

[ "$failures" = 0 ] && echo "ok: wine-run relays the program's output and error, one pipe in the order written, and stops where the temporary folder takes no file"
exit $((failures > 0))
