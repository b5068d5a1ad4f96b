#!/bin/sh
# Runs a program that opens windows on an X display: the one there is, or
# else a virtual one (Xvfb) for as long as the program runs. With --private
# it always gets a virtual display of its own: for tests that need the
# keyboard focus, which other programs on a shared display can take.
# Usage: with-display.sh [--private] <program> [arguments...]
set -u
private=false
if [ "${1:-}" = "--private" ]; then
    private=true
    shift
fi
if [ -n "${DISPLAY:-}" ] && [ "$private" = false ]; then
    exec "$@"
fi
unset DISPLAY
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
