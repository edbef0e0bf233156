#!/usr/bin/env bash
# tools/wine-run hands the caller the program's standard output and error,
# and their end when the program ends, though the programs Wine starts for
# the prefix keep the program's own output open long after (tools/wine-run
# says why). Wine itself is played by a script on the path: it writes a
# line to each stream, leaves a program behind that holds both, as the
# wineserver does, ends each stream with an unfinished line and exits with
# 3. Where the temporary folder takes no file, the program writes to the
# caller's streams itself, and one line says so.
#
#   tests/tools/wine_run_test.sh TOOLS_FOLDER
set -uo pipefail
wine_run=$1/wine-run
work=$(mktemp -d)
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# A build folder with a prefix that needs no set-up, and the stand-in.
mkdir -p "$work/build/wineprefix" "$work/bin"
touch "$work/build/CMakeCache.txt" "$work/build/wineprefix/"{system.reg,.x11-unmanaged,.font-substitutes}
cat >"$work/bin/wine" <<'EOF'
#!/usr/bin/env bash
echo "out: $*"
echo "err: $*" >&2
if [ -n "${HOLDER_FILE:-}" ]; then
  sleep 60 &
  echo $! >"$HOLDER_FILE"
fi
printf 'last out'
printf 'last err' >&2
exit 3
EOF
chmod +x "$work/bin/wine"
prog=$work/build/prog.exe

# run: wine-run's output and error, each read to its end through a pipe of
# its own, into $work/out and $work/err (tools/unprivileged's warning left
# out: it depends on the machine); its status in $status.
run() {
  { PATH="$work/bin:$PATH" "$wine_run" "$prog" one two 2>&1 1>&3 3>&- | cat >"$work/err"; } 3>&1 | cat >"$work/out"
  status=$?
  sed -i '/^unprivileged: warning: /d' "$work/err"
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

# The relay: every byte of each stream reaches the caller's, and the streams
# end while the program left behind still holds the program's own.
export TMPDIR=$work HOLDER_FILE=$work/holder
run
holder=$(cat "$work/holder" 2>/dev/null)
if [ -z "$holder" ]; then
  fail "relayed: the stand-in for Wine did not run"
elif ! alive "$holder"; then
  fail "relayed: the output ended only when the program left behind did"
fi
[ "$status" = 3 ] || fail "relayed: the program's exit status 3 came back as $status"
expect "relayed standard output" "$work/out" $'out: '"$prog"$' one two\nlast out'
expect "relayed standard error" "$work/err" $'err: '"$prog"$' one two\nlast err'
[ -n "$holder" ] && kill "$holder" 2>/dev/null
holder=

# A temporary folder that takes no file: no relay, one note. (Nothing is
# left behind here: the streams would then end only with it.)
unset HOLDER_FILE
export TMPDIR=$work/none
run
[ "$status" = 3 ] || fail "not relayed: the program's exit status 3 came back as $status"
expect "not relayed standard output" "$work/out" $'out: '"$prog"$' one two\nlast out'
note="wine-run: note: no file could be made in $work/none to relay the program's output, so a reader waits for the last program of the prefix to end"
expect "not relayed standard error" "$work/err" "$note"$'\nerr: '"$prog"$' one two\nlast err'

[ "$failures" = 0 ] && echo "ok: wine-run relays the program's output and error, and writes them itself where no file can be made"
exit $((failures > 0))
