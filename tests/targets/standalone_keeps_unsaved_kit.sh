#!/bin/sh
# Unsaved kit edits outlive the standalone program: a kit is edited in its
# window (a sequencer row muted by the keys M and Q), the program is closed
# by its window's close button and started again, and ">" then asks before
# another kit replaces the edits. Once from a user kit (the last preset),
# once from a built-in kit reached by ">" from the start-up kit. Snapshots of
# the window after the restart and of the question go into the folder.
# Usage: standalone_keeps_unsaved_kit.sh <program> <factory kit file> <another kit file> <snapshot folder>
set -u
program=$1
kit_a_source=$2
kit_b_source=$3
snapshots=$4

# Keys go to the window with the focus: a display of its own.
if [ -z "${THWOMPER_OWN_DISPLAY:-}" ]; then
    THWOMPER_OWN_DISPLAY=1 exec "$(dirname "$0")/../support/with-display.sh" --private "$0" "$@"
fi

mkdir -p "$snapshots"
presets="$HOME/.config/Thwomper V2/Presets"
settings="$HOME/.config/Thwomper V2.settings"
# The editor's canvas, which the window shows scaled below its title bar.
canvas_width=1624
canvas_height=1040
title_bar=26
border=4
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null' EXIT

fail() {
    echo "$1"
    exit 1
}

# Starts the program and waits for its window; sets window, X, Y, WIDTH, HEIGHT.
start_program() {
    "$program" >/dev/null 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 1 60); do
        kill -0 "$pid" 2>/dev/null || fail "The program exited before its window appeared"
        window=$(xdotool search --onlyvisible --name "^Thwomper V2$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.5
    done
    [ -n "$window" ] || fail "No window named \"Thwomper V2\" appeared within 30 seconds"
    sleep 1.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus --sync "$window"
}

# A click at a point of the editor's canvas, wherever the window shows it.
click_canvas() {
    position=$(awk -v cx="$1" -v cy="$2" -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" -v cw="$canvas_width" \
        -v ch="$canvas_height" -v bar="$title_bar" -v b="$border" 'BEGIN {
            ew = w - 2 * b; eh = h - 2 * b - bar
            s = ew / cw < eh / ch ? ew / cw : eh / ch
            printf "%d %d", x + b + (ew - cw * s) / 2 + cx * s, y + b + bar + (eh - ch * s) / 2 + cy * s }')
    # shellcheck disable=SC2086
    xdotool mousemove $position click 1
    sleep 0.5
}

# The header's controls, at their canvas positions (the row centred in 1624).
click_next() { click_canvas 650 18; }
click_sequencer() { click_canvas 1180 18; }

snapshot() {
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$snapshots/$1.png" 2>/dev/null
}

# Whether ">" brings up the unsaved-changes question; it is answered Cancel (Escape).
next_asks() {
    click_next
    # Generous waits end as soon as the window is there: a busy machine is slow.
    for _ in $(seq 1 60); do
        question=$(xdotool search --onlyvisible --name "^Unsaved Changes$" 2>/dev/null | head -n 1)
        if [ -n "$question" ]; then
            [ -n "${1:-}" ] && snapshot "$1"
            xdotool key Escape
            sleep 0.5
            return 0
        fi
        sleep 0.3
    done
    return 1
}

# The close button at the right end of the window's title bar: the program
# saves its state and quits.
close_program() {
    xdotool mousemove $((X + WIDTH - border - 13)) $((Y + border + 13)) click 1
    for _ in $(seq 1 240); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.25
    done
    kill -0 "$pid" 2>/dev/null && fail "The program did not quit by its close button"
    pid=""
    grep -q filterState "$settings" 2>/dev/null || fail "The program saved no state in $settings"
}

# One scenario: the first run's kit edited and asked about, closed, started again.
edited_kit_outlives_a_restart() {
    name=$1
    click_sequencer
    xdotool key m q
    sleep 0.5
    next_asks || fail "$name: \">\" did not ask about the edited kit before the restart"
    close_program

    start_program
    snapshot "standalone-$name-restarted"
    next_asks "standalone-$name-question" || fail "$name: after a restart \">\" replaced the edited kit without asking"
    close_program
    echo "$name: the edits are asked about after a restart"
}

# A user kit, the last preset, edited.
mkdir -p "$presets/Kits"
cp "$kit_a_source" "$presets/Kits/Kit A.xml"
cp "$kit_b_source" "$presets/Kits/Kit B.xml"
printf 'Kits/Kit A' > "$presets/.last-preset"
start_program
edited_kit_outlives_a_restart user-kit

# A built-in kit, the one after the start-up kit, edited.
rm -rf "$HOME/.config"
start_program
click_next
edited_kit_outlives_a_restart factory-kit
