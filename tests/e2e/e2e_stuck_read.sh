#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end: the real program under Xvfb, its Roms folder on zoot-slowfs,
# a FUSE file system whose reads hang after the first two, as on a share
# whose server has gone. The progress window is closed (which cancels the
# scan), then the main window, with reads still stuck: the program must end
# within a second, with nothing in its log from the sanitizers (when built
# with them). A thread stuck in the kernel on a hung read cannot be ended by
# anyone, so the process may stay a zombie until the file system goes: what
# is checked is that its window is gone and its main thread has ended.
# Usage: e2e_stuck_read.sh SOURCE_DIR BUILD_DIR. Exit 77 (skipped) when FUSE, Xvfb,
# xdotool or the helper programs are missing.
set -euo pipefail
source=$1
build=$2
. "$source/tests/e2e/lib.sh"
need Xvfb xdotool xwininfo fusermount3
[ -c /dev/fuse ] || skip "/dev/fuse is missing (FUSE is not allowed here)."
[ -x "$build/tests/fixtures/zoot-slowfs" ] || skip "zoot-slowfs was not built (libfuse3-dev and pkg-config are missing)."
[ -x "$build/tests/fixtures/zoot-wm" ] || skip "zoot-wm was not built (libxcb1-dev is missing)."

app="$work/app"
# The file system is unmounted before the folder is removed: a walk into it
# would hang on its reads.
cleanup() {
  for pid in "${pids[@]}"; do { kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true; done
  fusermount3 -u -z "$app/Roms" 2>/dev/null || true
  rm -rf "$work"
}
# window_gone WINDOW: the X window is no longer shown (or no longer exists).
window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; }
# close_window WINDOW WHAT: closes the X window as its close button would
# (zoot-wm returns once the X server has handled its request), then
# waits for the launcher to take it down.
close_window() {
  "$build/tests/fixtures/zoot-wm" close "$1" 2>>"$work/close-window.log" || fail "zoot-wm could not close $2 ($1)"
  wait_until 10 "$2 ($1) to close after its close message" window_gone "$1"
}
# stuck_reads: the file system has been asked for more reads than it answers.
stuck_reads() {
  reads=$(awk '$1 == "read" { print $2 }' "$app/Roms/.zoot-slowfs-ops")
  [ "${reads:-0}" -gt 2 ]
}
# launcher_ended: the launcher's process is gone, or a zombie held by a
# thread stuck in the kernel.
launcher_ended() {
  state=$(ps -o stat= -p "$launcher" 2>/dev/null || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}

"$build/tools/zoot-demo-folder" "$work/source"
for i in $(seq 40); do cp "$work/source/Roms/alpha.gb" "$work/source/Roms/copy$i.gb"; done
mkdir -p "$app/Roms" "$work/config"
cp "$build/ZOOTfront" "$app/"

"$build/tests/fixtures/zoot-slowfs" --delay-us 0 --hang-after 2 "$work/source/Roms" "$app/Roms" 2>"$work/slowfs.log" &
pids+=("$!")
# The counts file is there once the file system is mounted.
poll 10 test -f "$app/Roms/.zoot-slowfs-ops" || skip "zoot-slowfs could not mount within 10 s: $(cat "$work/slowfs.log")"

start_xvfb

XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$app/ZOOTfront" >"$work/program.log" 2>&1 &
launcher=$!
pids+=("$launcher")

# The scan waits on the hung reads: after half a second its progress window
# shows, captioned with the application title alone.
progress=$(shown_window "$launcher" '^ZOOTfront$' "the progress window")
wait_until 10 "a third read, which the file system never answers" stuck_reads
close_window "$progress" "the progress window"

window=$(shown_window "$launcher" "^brindle's ZOOTfront" "the main window, after the scan was cancelled")
close_window "$window" "the main window"

poll 1 launcher_ended || fail "waited 1 s for the program to end after its window closed, in vain (state $state)"
wait_until 10 "every window of the program to go" none_shown "$launcher" ZOOTfront
check_no_findings "$work/program.log"
echo "PASS: the program ended within a second of its window closing, with $reads reads issued and the later ones stuck"
