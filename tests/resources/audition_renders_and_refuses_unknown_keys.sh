#!/bin/sh
# The audition program writes one WAV per pad and velocity plus a groove, and
# refuses a key that names no preset instead of measuring whatever was loaded.
# Usage: audition_renders_and_refuses_unknown_keys.sh <thwomper_audition>   (HOME is a fresh folder)
set -eu
audition=$1
out="$HOME/renders"

"$audition" render "$out" "Sounds/Factory/Kicks/Kick 01" >/dev/null
test -s "$out/Kick 01/01 Kick v64.wav"
test -s "$out/Kick 01/01 Kick v100.wav"
test -s "$out/Kick 01/01 Kick v127.wav"
test "$(ls "$out/Kick 01" | wc -l)" -eq 4
ls "$out/Kick 01" | grep -q '^groove .* BPM\.wav$'

lines=$("$audition" report "Kits/Factory/Default/Rezodo" | grep -c ' voice ')
test "$lines" -eq 12

if "$audition" report "Kits/No Such Kit" >"$HOME/report.txt" 2>"$HOME/errors.txt"; then
    echo "an unknown key was reported on" >&2
    exit 1
fi
grep -q 'no preset "Kits/No Such Kit"' "$HOME/errors.txt"
test ! -s "$HOME/report.txt"
echo "audition program as expected"
