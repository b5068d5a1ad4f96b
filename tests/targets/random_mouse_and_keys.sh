#!/bin/sh
# Starts a program built with the sanitizers on the X display, sends its
# window random mouse and key events for the given seconds (xdotool), then
# quits it with SIGINT and waits for it to end. The sanitizers write their
# reports into the findings folder, the program's output goes to output.txt
# there. Fails on any report, on a crash or an exit before the time is up,
# and when the program does not quit within 30 seconds.
# HOME must be a fresh temporary folder (with-fresh-home.sh): the program's
# audio goes to ALSA's null device through $HOME/.asoundrc, and what it asks
# to open (a folder, a web page) is opened by nothing.
# THWOMPER_STANDALONE_SEED repeats the actions of an earlier run.
# Usage: random_mouse_and_keys.sh <program> <seconds> <findings folder>
set -u
program=$1
seconds=$2
findings=$3
seed=${THWOMPER_STANDALONE_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}

case "$HOME" in
    "${TMPDIR:-/tmp}"/thwomper-test-home.*) ;;
    *) echo "random_mouse_and_keys.sh: HOME must be a fresh test folder (run it through with-fresh-home.sh)" >&2; exit 1 ;;
esac

printf 'pcm.!default { type null }\n' > "$HOME/.asoundrc"
mkdir -p "$HOME/bin"
printf '#!/bin/sh\nexit 0\n' > "$HOME/bin/xdg-open"
chmod +x "$HOME/bin/xdg-open"

ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:log_path=$findings/asan" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$findings/ubsan" \
PATH="$HOME/bin:$PATH" "$program" >"$findings/output.txt" 2>&1 &
pid=$!

reports() {
    find "$findings" -name 'asan.*' -o -name 'ubsan.*'
}

fail() {
    echo "$1"
    for report in $(reports); do
        echo "---- $report"
        cat "$report"
    done
    echo "---- program output (last lines)"
    tail -n 40 "$findings/output.txt"
    kill -KILL "$pid" 2>/dev/null
    exit 1
}

window=""
for _ in $(seq 1 240); do
    kill -0 "$pid" 2>/dev/null || fail "The program exited before its window appeared"
    window=$(xdotool search --onlyvisible --name "^Thwomper V2$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || fail "No window named \"Thwomper V2\" appeared within 2 minutes"

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "Seed $seed: $seconds seconds of random mouse and keys on window $window (${WIDTH}x${HEIGHT} at $X,$Y)"

# One xdotool command chain a line: presses, right clicks, drags, wheel
# turns, double clicks and keys at random places of the window, with short
# pauses between them.
actions() {
    awk -v seed="$seed" -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        srand(seed)
        n = split("a b c d e f g h i j k l m n o p q r s t u v w x y z 1 2 3 4 5 6 7 8 9 0 " \
                  "space Return Escape Tab BackSpace Delete Left Right Up Down Home End Page_Up Page_Down " \
                  "shift+Tab shift+a ctrl+a ctrl+c ctrl+v ctrl+z", keys, " ")
        for (;;) {
            r = rand()
            at = sprintf("mousemove %d %d", x + int(rand() * w), y + int(rand() * h))
            to = sprintf("mousemove %d %d", x + int(rand() * w), y + int(rand() * h))
            if (r < 0.35)      print at " click 1"
            else if (r < 0.43) print at " click 3"
            else if (r < 0.58) print at " mousedown 1 sleep 0.05 " to " sleep 0.05 mouseup 1"
            else if (r < 0.66) print at " click --repeat 3 " (rand() < 0.5 ? 4 : 5)
            else if (r < 0.70) print at " click --repeat 2 --delay 60 1"
            else               print "key " keys[1 + int(rand() * n)]
            printf "sleep %.2f\n", 0.02 + rand() * 0.15
            fflush()
        }
    }'
}

end=$(($(date +%s) + seconds))
count=0
actions | while read -r action; do
    [ "$(date +%s)" -lt "$end" ] || { echo "$count actions"; break; }
    kill -0 "$pid" 2>/dev/null || break
    # shellcheck disable=SC2086
    xdotool $action >/dev/null 2>&1
    count=$((count + 1))
    [ $((count % 500)) -ne 0 ] || echo "$count actions"
done

kill -0 "$pid" 2>/dev/null || fail "The program ended by itself during the run"
[ -z "$(reports)" ] || fail "A sanitizer reported an error"

kill -INT "$pid"
for _ in $(seq 1 60); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "The program did not quit within 30 seconds of SIGINT"
wait "$pid"
status=$?

[ -z "$(reports)" ] || fail "A sanitizer reported an error"
[ "$status" -eq 0 ] || fail "The program quit with status $status"
echo "No sanitizer report; the program quit cleanly"
