#!/bin/bash
# Plays the real program in a real window with the mouse and the keyboard, from the first launch through a run to the
# result screen, and from there into a second run, which it pauses.
# Usage: xvfb-run real_window.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2

fail() {
    echo "FAILED: $*"
    cat log
    exit 1
}

# click X Y, in pixels of the 320x480 window.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# until_logged [-n TIMES] TEXT COMMAND...: repeats the command until the game has logged the text (that many lines
# of it). The game sets the pace, since a busy machine slows it down.
until_logged() {
    local times=1 deadline=$((SECONDS + 240))
    if [ "$1" = -n ]; then
        times=$2
        shift 2
    fi
    local text=$1
    shift
    until (($(grep -cF "$text" log) >= times)); do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before \"$text\" x$times"
        ((SECONDS < deadline)) || fail "no \"$text\" x$times"
        "$@"
        sleep 0.1
    done
}

: >log
"$1/brackenfold" --verbose --size 320x480 --data-dir saves 2>log &
pid=$!
until_logged "set background music" true
window=$(xdotool search --name '^Brackenfold$')
xdotool windowfocus "$window"

# A first launch opens with the login reminder. Then tapping without a pause starts a run and flies out of its top.
until_logged "back onBackPress FacebookLoginMenu" xdotool key Escape
until_logged "Start make preview" click 160 260

# On the result screen a tap skips the wait for a revive, and the restart button in the corner starts the next run,
# in which the back key pauses.
until_logged -n 2 "Event send: Level Start" click 272 455
until_logged "back onBackPress LevelScene showPauseMenu" xdotool key Escape

kill -TERM "$pid"
wait "$pid" || fail "status $? after SIGTERM"
pid=
! grep -qE "Assert failed|^missing " log || fail "an assertion or a missing asset was logged"
grep -q "launches" saves/store.txt || fail "the run was not saved"
