#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end on Wayland: the real program, installed beside the demo's games,
# under a headless sway, with WAYLAND_DISPLAY set and neither DISPLAY nor
# QT_QPA_PLATFORM, as in a Wayland session without an X server. Sway must
# show its window as a native Wayland (xdg-shell) client; then Enter, typed
# through wtype's virtual keyboard, must launch the first game, as the games
# list has the focus at start.
# Usage: e2e_wayland.sh SOURCE_DIR BUILD_DIR. Exit 77 (skipped) when sway, swaymsg or wtype is missing.
set -euo pipefail
source=$1
build=$2
. "$source/tests/e2e/lib.sh"
need sway swaymsg wtype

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
for _ in $(seq 100); do
  socket=$(find "$compositor" -maxdepth 1 -type s -name 'wayland-*' | head -n1)
  SWAYSOCK=$(find "$compositor" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n1)
  [ -n "$socket" ] && [ -n "$SWAYSOCK" ] && break
  sleep 0.1
done
[ -n "$socket" ] && [ -n "$SWAYSOCK" ] || fail "sway did not start: $(cat "$work/sway.log")"
export SWAYSOCK
# An absolute WAYLAND_DISPLAY names the compositor's socket wherever it is.
export WAYLAND_DISPLAY=$socket
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY QT_QPA_PLATFORM

XDG_CONFIG_HOME="$work/config" "$app/ZOOTfront" >"$work/program.log" 2>&1 &
launcher=$!
pids+=("$launcher")

# Sway lists only mapped windows; the criteria fail when none matches.
mapped=false
for _ in $(seq 100); do
  if swaymsg "[pid=$launcher app_id=\"^ZOOTfront$\" title=\"^brindle's ZOOTfront$\" shell=\"xdg_shell\"] focus" \
    >/dev/null 2>&1; then
    mapped=true
    break
  fi
  kill -0 "$launcher" 2>/dev/null || break
  sleep 0.2
done
$mapped || fail "sway shows no window of the launcher: $(cat "$work/program.log")
$(swaymsg -t get_tree)"

# wtype makes a new keyboard each time: the launcher must take it before the
# key comes, which on a busy machine may need a longer pause.
for pause in 300 1000 3000; do
  wtype -s "$pause" -k Return
  wait_for "$work/args" && break
done
[ -f "$work/args" ] || fail "Enter on the games list did not start the stand-in emulator: $(cat "$work/program.log")"
expect_args "$app/Roms/untitled homebrew.gb
-sound
0
-video
0"
check_still_running "$launcher" "$work/program.log"
echo "PASS: a native Wayland window under sway, and Enter launched the first game"
