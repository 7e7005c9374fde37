#!/usr/bin/env bash
# The real program in a real window. Usage: xvfb-run window.sh BIN_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
game=
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
cd "$work"

fail() {
    echo "FAILED: $1"
    tail -n 20 "$work/log"
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.2
    done
}

logged() { grep -q "$1" "$work/log"; }
find_window() { window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) && [[ $window ]]; }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

start() {
    "$bin/haulshoal" --verbose --home "$work/$1" >"$work/log" 2>&1 &
    game=$!
    await "the fishing scene" logged "Host command login"
    await "the window" find_window '^Haul Shoal$'
}

expect_clean_end() {
    await "the game to end" has_ended
    wait "$game" || fail "exit status $?"
    [[ -s $work/$1/sd.sd && -s $work/$1/hsstatic.dat && -s $work/$1/diary.dat ]] || fail "nothing was saved"
}

echo "Without a display it says so in one line."
if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/haulshoal" --home "$work/none" >"$work/log" 2>&1; then
    fail "it claimed success"
fi
[[ $(grep -c . "$work/log") == 1 ]] || fail "it said more"

echo "A signal saves and quits."
start home
kill -TERM "$game"
expect_clean_end home

echo "After a resize a click lands where the picture now is."
start home
xdotool windowsize --sync "$window" 640 600 # the picture is halved, between bars of 120 pixels
click() { xdotool mousemove --window "$window" $(($1 / 2)) $((120 + (720 - $2) / 2)) click 1 sleep 0.3; }
quit_by_menu() {
    has_ended && return
    click 775 250
    click 748 314
    false
}
await "the menu's quit button to work" quit_by_menu
expect_clean_end home
