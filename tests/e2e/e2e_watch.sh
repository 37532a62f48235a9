#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end: the real program under Xvfb on the demo's games keeps its list
# current. An image copied into Roms while the window is open is listed (its
# header title sorts it first), then removed and gone, with no rescan asked
# for and no message shown. What the first line is, is read the way a user
# would find out: a double-click on it starts the stand-in emulator, which
# records the image it was given.
# Usage: e2e_watch.sh SOURCE_DIR BUILD_DIR. Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
source=$1
build=$2
. "$source/tests/e2e/lib.sh"
need Xvfb xdotool

start_launcher

# The first line of the games list, at its place in twips in the window of
# 5772 by 5664 twips, scaled to the size the window really has.
eval "$(xdotool getwindowgeometry --shell "$window")"
first_line_starts() {
  rm -f "$work/args"
  xdotool mousemove --window "$window" $((1000 * WIDTH / 5772)) $((470 * HEIGHT / 5664)) click --repeat 2 1
  wait_until 10 "a double-click on the first line to start the stand-in emulator ($work/args)" test -e "$work/args"
  [ "$(head -n1 "$work/args")" = "$1" ]
}

first_line_starts "$app/Roms/untitled homebrew.gb" \
  || fail "before any change, the first line started $(head -n1 "$work/args")"

# Copied as a user copies a file; "!" sorts before every demo title.
"$build/tools/zoot-makecart" "$work/watched.gb" --title '!WATCHED' --size 32768
cp "$work/watched.gb" "$app/Roms/watched.gb"
wait_until 20 "the copied image to be listed first" first_line_starts "$app/Roms/watched.gb"

rm "$app/Roms/watched.gb"
wait_until 20 "the removed image to leave the list" first_line_starts "$app/Roms/untitled homebrew.gb"

none_shown "$launcher" '^ZOOTfront$' || fail "a message box was shown"
check_no_findings "$work/program.log"
kill -0 "$launcher" 2>/dev/null || fail "the launcher ended"
echo "PASS: an image copied into Roms was listed, and gone once removed, without a rescan"
