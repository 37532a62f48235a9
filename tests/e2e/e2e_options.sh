#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's command line: an unknown option is refused by the name
# typed, a platform plugin that cannot start ends the program with one line
# and no signal, and Qt's own "-style Fusion" draws the window as Qt's Fusion
# style does (as QT_STYLE_OVERRIDE=Fusion has it drawn, on an Xvfb whose
# screen is read from its frame buffer), whatever QT_STYLE_OVERRIDE says.
# Usage: e2e_options.sh SOURCE_DIR BUILD_DIR. Exit 77 (skipped) when Xvfb or
# xdotool is missing, or zoot-wm was not built.
set -euo pipefail
source=$1
build=$2
. "$source/tests/e2e/lib.sh"

app="$work/app"
make_app_folder "$app"
export XDG_CONFIG_HOME="$work/config"

one_line() { [ "$(printf '%s\n' "$said" | wc -l)" = 1 ]; }

run "$app/ZOOTfront" -nosuchoption
[ "$status" = 2 ] && one_line && [[ $said == *'"-nosuchoption"'* && $said == *"--help"* ]] \
  || fail "-nosuchoption exits $status with: $said"
run "$app/ZOOTfront" -platform nosuchplatform
[ "$status" = 1 ] && one_line && [[ $said == *'"nosuchplatform"'* ]] \
  || fail "-platform nosuchplatform exits $status with: $said"

need Xvfb xdotool
[ -x "$build/tests/fixtures/zoot-wm" ] || skip "zoot-wm was not built (libxcb1-dev is missing)."
start_xvfb -fbdir "$work"
xdotool mousemove 0 0

# screen COMMAND...: a checksum of the screen once the launcher's window is
# up and drawn; the launcher is closed again, and the server has taken its
# window down before the next one starts. The launcher answers a ping from its
# event loop once it has handled the events that came before it, the window's
# first exposure among them, whose drawing it sends in the same turn of that
# loop. So the screen is looked at after each answer, until two looks in a
# row are alike.
screen() {
  "$@" >"$work/program.log" 2>&1 &
  local pid=$! window last="" now=""
  window=$(shown_window "$pid" "^brindle's ZOOTfront" "the launcher's window ($*)")
  for _ in $(seq 20); do
    "$build/tests/fixtures/zoot-wm" ping "$window" 2>>"$work/wm.log" \
      || fail "the launcher did not answer a ping ($*): $(cat "$work/wm.log")"
    now=$(md5sum < "$work/Xvfb_screen0")
    [ "$now" != "$last" ] || break
    last=$now
  done
  [ "$now" = "$last" ] || fail "the screen still changed after each of 20 answered pings ($*)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  wait_until 10 "the X server to take down the window of the launcher that ended ($*)" none_shown "$pid" ZOOTfront
  echo "$now"
}
styled=$(screen env QT_STYLE_OVERRIDE=Windows "$app/ZOOTfront" -style Fusion)
fusion=$(screen env QT_STYLE_OVERRIDE=Fusion "$app/ZOOTfront")
windows=$(screen env QT_STYLE_OVERRIDE=Windows "$app/ZOOTfront")
[ "$fusion" != "$windows" ] || fail "the Fusion and Windows styles draw the window alike, so the styles cannot be told apart"
[ "$styled" = "$fusion" ] || fail "-style Fusion did not draw the window in the Fusion style"
echo "PASS: -nosuchoption and -platform nosuchplatform refused in one line, -style Fusion applied"
