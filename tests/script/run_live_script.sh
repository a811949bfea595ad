#!/bin/bash
# Runs DRIVER in a fresh folder WORK and feeds it SCRIPT line by line, as a
# program driving it would; a line "$ COMMAND" is not fed but run by the
# shell in WORK, once the driver has answered the `state` line before it,
# so that another program changes files between the driver's commands.
# The driver's standard output must equal EXPECTED; it must end with
# status 0 and nothing on standard error. No line of EXPECTED may be over
# 2,000 characters.
# Usage: run_live_script.sh DRIVER SCRIPT EXPECTED WORK
set -u
driver=$1 script=$2 expected=$3 work=$4

# An expected line a reader can take in: a script names the members of the
# state it checks (state KEY...) rather than comparing the whole of it.
longest=2000
if ! awk -v longest=$longest 'length > longest { print FILENAME ":" FNR ": a line of " length " characters"; bad = 1 }
                               END { exit bad }' "$expected" >&2; then
  echo "$expected holds a line over $longest characters: let the script's state name only the members it checks" \
    "(state KEY...)" >&2
  exit 1
fi

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
# No history: the driver keeps none without a data folder of its own.
unset GRIDVANE_DATA_DIR
coproc DRIVER { "$driver" 2>"$work/errors.txt"; }
driverPid=$DRIVER_PID
# A copy of the reading end: bash closes the coprocess's own once it has
# ended, and what it wrote last must still be read then.
toDriver=${DRIVER[1]}
exec {fromDriver}<&"${DRIVER[0]}"
: >output.txt

answered=0  # whether the driver has answered every line fed so far
number=0
while IFS= read -r line || [[ -n $line ]]; do
  number=$((number + 1))
  if [[ $line == '$ '* ]]; then
    if ((!answered)); then
      echo "$script:$number: a shell line must follow a state line" >&2
      exit 1
    fi
    if ! bash -c "${line#\$ }"; then
      echo "$script:$number: failed: ${line#\$ }" >&2
      exit 1
    fi
    continue
  fi
  printf '%s\n' "$line" >&"$toDriver"
  if [[ $line == state || $line == 'state '* ]]; then
    # A driver that keeps its state line in a buffer never answers.
    if ! IFS= read -r -t 60 answer <&"$fromDriver"; then
      echo "$script:$number: no state line came back" >&2
      exit 1
    fi
    printf '%s\n' "$answer" >>output.txt
    answered=1
  elif [[ ! $line =~ ^[[:space:]]*(#.*)?$ ]]; then
    answered=0
  fi
done <"$script"

# The end of the input ends the driver; whatever it still writes counts.
eval "exec $toDriver>&-"
cat <&"$fromDriver" >>output.txt
wait "$driverPid"
status=$?
if ((status != 0)); then
  echo "exit status $status; standard error:" >&2
  cat errors.txt >&2
  exit 1
fi
if [[ -s errors.txt ]]; then
  echo "unexpected standard error:" >&2
  cat errors.txt >&2
  exit 1
fi
if ! diff "$expected" output.txt >&2; then
  echo "output differs from $expected" >&2
  exit 1
fi
