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
[ -x "$build/bench/zoot-slowfs" ] || skip "zoot-slowfs was not built (libfuse3-dev and pkg-config are missing)."
[ -x "$build/bench/zoot-close-window" ] || skip "zoot-close-window was not built (libxcb1-dev is missing)."

app="$work/app"
# The file system is unmounted before the folder is removed: a walk into it
# would hang on its reads.
cleanup() {
  for pid in "${pids[@]}"; do { kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true; done
  fusermount3 -u -z "$app/Roms" 2>/dev/null || true
  rm -rf "$work"
}
# Closes an X window as its close button would. A request that comes while
# Qt is still setting the window up may be lost: it is asked again until the
# window goes.
close_window() {
  for _ in $(seq 20); do
    "$build/bench/zoot-close-window" "$1"
    sleep 0.2
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
  done
  fail "window $1 did not close: $(cat "$work/program.log")"
}

"$build/tools/zoot-demo-folder" "$work/source"
for i in $(seq 40); do cp "$work/source/Roms/alpha.gb" "$work/source/Roms/copy$i.gb"; done
mkdir -p "$app/Roms" "$work/config"
cp "$build/ZOOTfront" "$app/"

"$build/bench/zoot-slowfs" --delay-us 0 --hang-after 2 "$work/source/Roms" "$app/Roms" 2>"$work/slowfs.log" &
pids+=("$!")
for _ in $(seq 100); do [ -f "$app/Roms/.zoot-slowfs-ops" ] && break; sleep 0.1; done
[ -f "$app/Roms/.zoot-slowfs-ops" ] || skip "zoot-slowfs could not mount: $(cat "$work/slowfs.log")"

start_xvfb

XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$app/ZOOTfront" >"$work/program.log" 2>&1 &
launcher=$!
pids+=("$launcher")

# The scan waits on the hung reads: after half a second its progress window
# shows, captioned with the application title alone.
progress=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZOOTfront$' | head -n1) \
  || fail "the progress window did not appear: $(cat "$work/program.log")"
reads=$(awk '$1 == "read" { print $2 }' "$app/Roms/.zoot-slowfs-ops")
[ "$reads" -gt 2 ] || fail "no read is stuck ($reads reads)"
close_window "$progress"

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^brindle's ZOOTfront" | head -n1) \
  || fail "the main window did not appear after the scan was cancelled: $(cat "$work/program.log")"
close_window "$window"

ended=
for _ in $(seq 10); do
  state=$(ps -o stat= -p "$launcher" 2>/dev/null || true)
  if [ -z "$state" ] || [[ $state == Z* ]]; then
    ended=yes
    break
  fi
  sleep 0.1
done
[ -n "$ended" ] || fail "the program did not end within a second of its window closing (state $state): $(cat "$work/program.log")"
! xdotool search --onlyvisible --name "ZOOTfront" >/dev/null || fail "a window of the program is still shown"
check_no_findings "$work/program.log"
echo "PASS: the program ended within a second of its window closing, with $reads reads issued and the later ones stuck"
