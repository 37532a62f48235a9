#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end on X11: the real program under Xvfb, installed into a temporary
# application folder beside the demo's games, a stand-in ZOOT first on PATH
# that records its arguments, "AdLib" and "Play" pressed with real X pointer
# events; then the stand-in's arguments and the saved settings file are
# checked, and that the launcher is still open with nothing in its log from
# the sanitizers (when built with them). The window must carry its icon on
# the X server. Then "?": the About window carries no icon and is centred on
# the launcher, and its "Doc" asks the document opener for the installed user
# guide.
# Usage: e2e_play.sh SOURCE_DIR BUILD_DIR. Exit 77 (skipped) when Xvfb, xdotool or xprop is missing.
set -euo pipefail
source=$1
build=$2
. "$source/tests/e2e/lib.sh"
need Xvfb xdotool xprop

start_launcher

xprop -id "$window" _NET_WM_ICON | head -c 200 | grep -q 'Icon (32 x 32)' \
  || fail "the window carries no 32x32 icon: $(xprop -id "$window" _NET_WM_ICON | head -c 200)"

# "AdLib" (its button beside its caption), then the middle of "Play": their
# places in twips in the window of 5772 by 5664 twips, scaled to the size the
# window really has.
eval "$(xdotool getwindowgeometry --shell "$window")"
at() { echo $(($1 * WIDTH / 5772)) $(($2 * HEIGHT / 5664)); }
play_at() { xdotool mousemove --window "$window" $(at "$1" 5106) click 1; }
xdotool mousemove --window "$window" $(at 2850 3126) click 1
play_at 4386

expect_args "$app/Roms/untitled homebrew.gb
-sound
1
-video
0"

conf="$work/config/ZOOTfront/ZOOTfront.conf"
[ -f "$conf" ] || fail "no settings file at $conf"
for line in "[Options]" "SoundOption=1" "CgbOption=0" "ResCombo=0" "VolumeSlider=10" "StereoCombo=1" "AltCmdText=SNESKey ZOOT /a"; do
  grep -qxF "$line" "$conf" || fail "the settings file lacks '$line':
$(cat "$conf")"
done
# "Play" again, 40 pixels to the left, so that the two presses are not a
# double click.
check_still_running "$launcher" "$work/program.log" play_at 3786

# "?" opens the About window centred on the launcher's (within a pixel; there
# is no window manager, so no frames), with no icon, neither its own nor the
# launcher's.
xdotool mousemove --window "$window" $(at 2826 5106) click 1
about=$(shown_window "$launcher" '^About\.\.\.$' "the About window, after \"?\" was clicked")
doubled_centre() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$((2 * X + WIDTH)) $((2 * Y + HEIGHT))"
}
read -r mx my <<<"$(doubled_centre "$window")"
read -r ax ay <<<"$(doubled_centre "$about")"
(( mx - ax <= 2 && ax - mx <= 2 && my - ay <= 2 && ay - my <= 2 )) \
  || fail "the About window is not centred on the launcher: centres (doubled) $ax,$ay and $mx,$my"
! xprop -id "$about" _NET_WM_ICON | grep -q 'Icon' || fail "the About window carries an icon"

# "Doc", at the About window's bottom left (3012 by 2412 twips), opens the
# installed user guide and closes the window.
eval "$(xdotool getwindowgeometry --shell "$about")"
xdotool mousemove --window "$about" $((546 * WIDTH / 3012)) $((2106 * HEIGHT / 2412)) click 1
wait_until 10 "\"Doc\" to start the document opener ($work/opened)" test -e "$work/opened"
[ "$(cat "$work/opened")" = "$app/ZOOTfront.txt" ] || fail "\"Doc\" asked the opener for: $(cat "$work/opened")"
cmp -s "$app/ZOOTfront.txt" "$source/docs/ZOOTfront.txt" || fail "the installed $app/ZOOTfront.txt is not the user guide"
wait_until 10 "\"Doc\" to close the About window" none_shown "$launcher" '^About\.\.\.$'
echo "PASS: the emulator got the chosen game and options, the settings were saved, the About window is centred without an icon, and \"Doc\" opens the installed user guide"
