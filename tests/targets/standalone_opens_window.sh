#!/bin/sh
# Starts the standalone program and waits for its window to appear on the X
# display (Xvfb when there is none), then saves a snapshot and closes it.
# Usage: standalone_opens_window.sh <program> <snapshot.png>
set -u
program=$1
snapshot=$2

if [ -z "${DISPLAY:-}" ]; then
    exec "$(dirname "$0")/../support/with-display.sh" "$0" "$@"
fi

"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

for _ in $(seq 1 60); do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "The program exited before its window appeared"
        exit 1
    fi
    window=$(xdotool search --onlyvisible --name "^Thwomper V2$" 2>/dev/null | head -n 1)
    if [ -n "$window" ]; then
        sleep 1
        # From the screen: a window grabbed by itself comes out offset on a
        # display without a window manager.
        eval "$(xdotool getwindowgeometry --shell "$window")"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$snapshot" 2>/dev/null
        echo "Window $window is open; snapshot in $snapshot"
        exit 0
    fi
    sleep 0.5
done

echo "No window named \"Thwomper V2\" appeared within 30 seconds"
exit 1
