#!/bin/bash
# Runs the real program as a user would. Usage: command_line.sh CASE BUILD_FOLDER
set -euo pipefail

build=$2
game=$build/brackenfold
scratch=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"
# A case that needs the display that it was given (xvfb-run's) takes it from here.
given_display=${DISPLAY:-}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 HOME=$scratch/home
unset XDG_DATA_HOME DISPLAY WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*"
    cat log 2>/dev/null
    exit 1
}

# refuses TEXT COMMAND...: the command fails cleanly, with one line that contains the text.
refuses() {
    local text=$1 status=0
    shift
    timeout 120 "$@" >log 2>&1 || status=$?
    [ "$status" = 1 ] || fail "status $status from $*"
    [ "$(wc -l <log)" = 1 ] || fail "not one line from $*"
    grep -qF -- "$text" log || fail "no \"$text\" from $*"
}

# plays COMMAND...: the game gets through both stages of start-up without an assertion, and quits cleanly on SIGTERM.
plays() {
    : >log
    "$@" --verbose --size 320x480 2>log &
    pid=$!
    until grep -q "set background music" log; do
        kill -0 "$pid" 2>/dev/null || fail "$* ended by itself"
        sleep 0.1
    done
    kill -TERM "$pid"
    wait "$pid" || fail "status $? after SIGTERM"
    pid=
    grep -q "destroy app" log || fail "the game was not shut down"
    ! grep -q "Assert failed" log || fail "an assertion was logged"
}

options() {
    "$game" --version | grep -qE '^Brackenfold [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version"
    "$game" --help >log
    for option in size data-dir service-url fallback-url social-url verbose version; do
        grep -q -- "--$option" log || fail "--help lacks --$option"
    done

    refuses --frobnicate "$game" --frobnicate
    refuses --size "$game" --size
    for size in 640 640x x960 0x0 -640x960 640x960x2 99999999999x960; do
        refuses --size "$game" "--size=$size"
    done
    refuses --service-url "$game" --service-url file:///etc/passwd
    [ ! -e "$HOME" ] || fail "a refused command line left files behind"
}

surroundings() {
    touch file
    refuses "cannot create" "$game" --data-dir file/below
    refuses --data-dir env -u HOME "$game"
    refuses display env SDL_VIDEODRIVER=x11 "$game"
    refuses OpenGL env SDL_VIDEODRIVER=dummy "$game"
    cp "$game" alone
    refuses assets ./alone
}

data_folder() {
    plays "$game"
    local data=$HOME/.local/share/brackenfold
    [ -s "$data/store.txt" ] || fail "nothing was saved in $data"

    for file in store.txt store.previous.txt config_web.cfg; do
        head -c 4096 "$game" >"rubbish" && mv rubbish "$data/$file"
    done
    plays env XDG_DATA_HOME="$HOME/.local/share" HOME=/nowhere "$game"
    [ -e "$data/store.txt.damaged" ] || fail "the damaged save was not kept"
}

installed_copy() {
    cmake --install "$build" --prefix "$scratch/first" >log
    mv first "moved copy"
    [ -s "moved copy/share/applications/brackenfold.desktop" ] || fail "no .desktop file"
    [ -n "$(find "moved copy/share/icons" -name brackenfold.png)" ] || fail "no icon"
    ln -s "moved copy/bin/brackenfold" link
    plays ./link --data-dir saves
    [ -s saves/store.txt ] || fail "--data-dir was not used"

    local animation="moved copy/share/brackenfold/assets/animations/shop lock.xml"
    echo '<animation name="shop lock"><l' >"$animation"
    refuses "shop lock.xml" ./link
    rm "$animation"
    refuses "shop lock.xml" ./link
}

# plays_without_streams COMMAND...: started with standard input, output and error closed, the game finds /dev/null in
# their places, gets through start-up and quits on SIGTERM. The first connection that it opened used to take the
# place of standard error, and the log went into it: into the X server's, which hung the game.
plays_without_streams() {
    local data=$scratch/without_streams
    rm -rf "$data"
    "$@" --verbose --size 320x480 --data-dir "$data" <&- >&- 2>&- &
    pid=$!
    until grep -qs "game_launches=" "$data/store.txt"; do
        kill -0 "$pid" 2>/dev/null || fail "$* ended by itself"
        sleep 0.1
    done
    for stream in 0 1 2; do
        local target
        target=$(readlink "/proc/$pid/fd/$stream")
        [ "$target" = /dev/null ] || fail "descriptor $stream of $* is $target"
    done
    kill -TERM "$pid"
    for _ in $(seq 600); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$* did not end on SIGTERM"
    wait "$pid" || fail "status $? after SIGTERM from $*"
    pid=
}

closed_streams() {
    plays_without_streams "$game"
    if [ -n "$given_display" ]; then
        plays_without_streams env SDL_VIDEODRIVER=x11 DISPLAY="$given_display" "$game"
    fi
}

"$1"
