#!/usr/bin/env bash
# tools/unprivileged sets the marker of a refused permission only where a
# mode refuses the command it runs, and says in one line why it does not:
# a command that tries a file of mode 000 reports what it met and which
# marker it was given. Run as the superuser, the cases where the
# capabilities cannot be given up are made here: setpriv missing from the
# path, and a superuser without CAP_SETPCAP. A temporary folder that takes no
# file stops it with one line before the command runs.
#
#   tests/tools/unprivileged_test.sh TOOLS_FOLDER
set -uo pipefail
unprivileged=$1/unprivileged
work=$(mktemp -d 2>/dev/null) || {
  echo "unprivileged_test.sh: no temporary folder can be made in ${TMPDIR:-/tmp}: point TMPDIR at a folder that takes files" >&2
  exit 1
}
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
locked=$work/locked
(umask 777; : >"$locked")
mkdir "$work/tmp" "$work/readonly" "$work/prefix"
chmod 555 "$work/readonly" "$work/prefix"
failures=0

# The command: what a mode of 000 did, then the marker it was given.
report='if (: <"$0") 2>/dev/null; then echo opened; else echo refused; fi;
        echo "marker=${TORVANE_PERMISSIONS_REFUSED-unset}"'

# check NAME EXPECT WHY PREFIX...: runs the prefix, then the script with the
# command. EXPECT is "held" (refused, the marker, no warning), "unheld"
# (opened or nothing to try, no marker, one warning line), "quiet" (no
# marker and no warning: a later shard), "either" (held or unheld,
# whichever this machine gives) or "stopped" (the command not run, exit
# status 1, one line that names the temporary folder and why: WHY).
# An unheld warning must give WHY as its cause, where WHY is not empty.
# What it got is left in $checked.
check() {
  local name=$1 expect=$2 why=$3
  shift 3
  local out err status
  out=$("$@" "$BASH" "$unprivileged" sh -c "$report" "$locked" 2>"$work/err")
  status=$?
  err=$(cat "$work/err")
  local warnings
  warnings=$(grep -c '^unprivileged: warning: ' <<<"$err")
  local got
  if [ -z "$out" ] && [ "$status" = 1 ] && [ "$err" = "unprivileged: no temporary file can be made in $why: point TMPDIR at a folder that takes files" ]; then
    got=stopped
  elif [ "$out" = $'refused\nmarker=1' ] && [ "$warnings" = 0 ]; then
    got=held
  elif [ "${out#*$'\n'}" = marker=unset ] && [ "$warnings" = 1 ]; then
    got=unheld
    if [ -n "$why" ] && [ "$err" != "unprivileged: warning: $why; the tests of a refused permission skip" ]; then
      got="unheld for another cause: $err"
    fi
  elif [ "${out#*$'\n'}" = marker=unset ] && [ "$warnings" = 0 ]; then
    got=quiet
  else
    got="out: $out; err: $err"
  fi
  if [ "$got" = "$expect" ] || { [ "$expect" = either ] && [[ $got = held || $got = unheld ]]; }; then
    echo "ok: $name ($got${err:+: $err})"
  else
    echo "FAILED: $name: expected $expect, got $got" >&2
    failures=$((failures + 1))
  fi
  checked=$got
}

# Whether this shell holds any capability of the mask (its effective set).
holds() {
  local key value
  while read -r key value; do
    [ "$key" = CapEff: ] && { (( (16#$value & $1) != 0 )); return; }
  done </proc/self/status
  return 1
}

export TMPDIR=$work/tmp
unset WINEPREFIX GTEST_SHARD_INDEX TORVANE_PERMISSIONS_REFUSED
check "as this machine runs it" either "" env
machine=$checked
# The temporary folder: the command's files go there, so where none can be
# made it does not run. A folder whose mode refuses stops it only where the
# mode holds; where this machine holds no mode anyway, its own cause comes.
: >"$work/file"
check "the temporary folder does not exist" stopped "$work/none (it does not exist)" env TMPDIR="$work/none"
check "the temporary folder is a file" stopped "$work/file (it is not a folder)" env TMPDIR="$work/file"
if [ "$machine" = held ]; then
  check "the temporary folder's mode takes no file" stopped "$work/readonly (it takes no file)" \
    env TMPDIR="$work/readonly"
  # The Windows tests write into the Wine prefix: it is tried as well.
  check "no file can be made in the Wine prefix" unheld "no file could be made in $work/prefix to try a mode on" \
    env WINEPREFIX="$work/prefix"
else
  check "the temporary folder's mode takes no file, where no mode holds" unheld "" env TMPDIR="$work/readonly"
  check "no file can be made in the Wine prefix, where no mode holds" unheld "" env WINEPREFIX="$work/prefix"
fi

# dac_override and dac_read_search; setpcap.
if holds 0x6; then
  # A path that holds what the script and the command need, but no setpriv.
  mkdir "$work/bin"
  for tool in sh rm; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
  check "the superuser without setpriv" unheld \
    "setpriv (util-linux) is missing, so the superuser reads and writes past any mode" env PATH="$work/bin"
  if command -v setpriv >/dev/null && holds 0x100; then
    check "the superuser without CAP_SETPCAP" unheld \
      "the superuser kept its capabilities to pass a mode (setpriv gives them up only with CAP_SETPCAP)" \
      setpriv --bounding-set=-setpcap
    check "the superuser without CAP_SETPCAP, a later shard" quiet "" \
      env GTEST_SHARD_INDEX=3 setpriv --bounding-set=-setpcap
    # Here the drop works: the marker must stand.
    check "the superuser who can give the capabilities up" held "" env
  else
    echo "skipped: the superuser without CAP_SETPCAP, and one who can give the capabilities up (this one has no setpriv or no CAP_SETPCAP)"
  fi
else
  echo "skipped: the superuser's cases (not run as the superuser)"
fi
exit $((failures > 0))
