#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end on Wayland: the real program, installed beside the demo's games,
# under a headless sway, with WAYLAND_DISPLAY set and neither DISPLAY nor
# QT_QPA_PLATFORM, as in a Wayland session without an X server. Sway must
# show its window as a native Wayland (xdg-shell) client; then Enter, typed
# on a virtual keyboard (zoot-type) as soon as sway shows the window, must
# launch the first game: the games list has the focus from the start, before
# Qt learns (a round trip later) that the window is active.
# Usage: e2e_wayland.sh SOURCE_DIR BUILD_DIR. Exit 77 (skipped) when sway or
# swaymsg is missing, or zoot-type was not built.
set -euo pipefail
source=$1
build=$2
. "$source/tests/e2e/lib.sh"
need sway swaymsg
typer="$build/tests/fixtures/zoot-type"
[ -x "$typer" ] || skip "zoot-type was not built (libwayland-dev and libxkbcommon-dev are missing)."

app="$work/app"
make_app_folder "$app"

# Sway refuses to run as root: then it runs as nobody, in folders of its own.
chmod 711 "$work"
compositor="$work/compositor"
mkdir -m 700 "$compositor"
printf 'xwayland disable\n' > "$work/sway.config"
as_compositor=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$compositor"
  chmod 644 "$work/sway.config"
  as_compositor=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
env -i PATH="$PATH" HOME="$compositor" XDG_RUNTIME_DIR="$compositor" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${as_compositor[@]}" sway -c "$work/sway.config" \
  >"$work/sway.log" 2>&1 &
pids+=("$!")
# sway_ready: sway's sockets are there, and it answers on its IPC one, which
# it opens after its Wayland one (so that one takes connections too).
sway_ready() {
  socket=$(find "$compositor" -maxdepth 1 -type s -name 'wayland-*' | head -n1)
  SWAYSOCK=$(find "$compositor" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n1)
  [ -n "$socket" ] && [ -n "$SWAYSOCK" ] && SWAYSOCK=$SWAYSOCK swaymsg -t get_version >/dev/null 2>&1
}
wait_until 20 "sway to answer on its IPC socket" sway_ready
export SWAYSOCK
# An absolute WAYLAND_DISPLAY names the compositor's socket wherever it is.
export WAYLAND_DISPLAY=$socket
unset DISPLAY QT_QPA_PLATFORM

# The headless sway has no keyboard. A program learns of one from sway, and
# only then asks for its keys: keys typed on a keyboard that comes and goes
# with them can be gone before it has asked. So one keyboard stays on the seat
# from before the launcher starts to the end, and types each key as it is
# told to; it says when sway has it, and when sway has handled each key.
coproc keyboard { exec "$typer" 2>"$work/keyboard.log"; }
pids+=("$keyboard_PID")
# keyboard_says WHAT EXPECTED: zoot-type's next line is EXPECTED.
keyboard_says() {
  local line=""
  read -r -t 10 line <&"${keyboard[0]}" || true
  [ "$line" = "$2" ] || fail "waited 10 s for zoot-type to say \"$2\" ($1), in vain; it said \"$line\": $(cat "$work/keyboard.log")"
}
keyboard_says "sway has its keyboard" ready

XDG_CONFIG_HOME="$work/config" "$app/ZOOTfront" >"$work/program.log" 2>&1 &
launcher=$!
pids+=("$launcher")

# Sway lists only mapped windows; the criteria fail when none matches.
launcher_mapped() {
  swaymsg "[pid=$launcher app_id=\"^ZOOTfront$\" title=\"^brindle's ZOOTfront$\" shell=\"xdg_shell\"] focus" >/dev/null 2>&1 && return
  kill -0 "$launcher" 2>/dev/null || fail "the launcher ended before sway showed its window"
  return 1
}
if ! poll 20 launcher_mapped; then
  fail "waited 20 s for sway to show the launcher's window as a native Wayland client, in vain: $(swaymsg -t get_tree)"
fi

# enter: Return, typed, and handled by sway (which has then sent it on to the
# window it focused).
enter() {
  echo Return >&"${keyboard[1]}"
  keyboard_says "sway to handle Return" "typed Return"
}
enter
expect_args "$app/Roms/untitled homebrew.gb
-sound
0
-video
0"
check_still_running "$launcher" "$work/program.log" enter
echo "PASS: a native Wayland window under sway, and Enter launched the first game"
