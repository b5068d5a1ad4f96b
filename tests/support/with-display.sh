#!/bin/sh
# Runs a program that opens windows on an X display: the one there is, or
# else a virtual one (Xvfb) for as long as the program runs. With --private
# it always gets a virtual display of its own: for tests that need the
# keyboard focus, which other programs on a shared display can take.
# With --screen WIDTHxHEIGHT the virtual display (always a private one) has a
# screen of that size instead of 1920x1080.
# Usage: with-display.sh [--private] [--screen WIDTHxHEIGHT] <program> [arguments...]
set -u
private=false
screen=1920x1080
if [ "${1:-}" = "--private" ]; then
    private=true
    shift
fi
if [ "${1:-}" = "--screen" ]; then
    private=true
    screen=$2
    shift 2
fi
if [ -n "${DISPLAY:-}" ] && [ "$private" = false ]; then
    exec "$@"
fi

# Xvfb picks a free display number itself and writes it to a pipe (-displayfd):
# tests started side by side cannot race for one number, as "xvfb-run -a" can.
work=$(mktemp -d "${TMPDIR:-/tmp}/thwomper-display.XXXXXX") || exit 1
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' INT TERM
mkfifo "$work/display" || exit 1
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r number < "$work/display"
if [ -z "$number" ]; then
    echo "with-display.sh: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$number" "$@"
