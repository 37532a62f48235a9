# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154 # sourced, with $build set
# Sourced by the end-to-end and install tests, with $build set: a temporary folder $work
# and the processes listed in pids, both gone at exit; the application folder
# as an install lays it out, with the demo's games and pictures; a stand-in
# ZOOT and a stand-in document opener first on PATH; an Xvfb.

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

skip() {
  echo "SKIPPED: $*"
  exit 77
}

# need TOOL...: skips the test unless every tool is installed.
need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (tools/setup.sh installs it), so this test cannot run."
  done
}

# run COMMAND...: its exit status in status and what it printed in said.
run() {
  status=0
  said=$("$@" 2>&1) || status=$?
}

# make_app_folder DIR: the build installed into DIR, beside the demo's Roms
# folder and pictures.
make_app_folder() {
  "$build/tools/zoot-demo-folder" "$1"
  cmake --install "$build" --prefix "$1" >/dev/null
}

# The stand-in ZOOT writes its arguments to $work/args, the stand-in
# xdg-open its own to $work/opened, one a line.
mkdir -p "$work/bin"
for standin in ZOOT:args xdg-open:opened; do
  cat > "$work/bin/${standin%:*}" <<STANDIN
#!/bin/sh
: > "$work/${standin#*:}.part"
for a in "\$@"; do printf '%s\n' "\$a" >> "$work/${standin#*:}.part"; done
mv "$work/${standin#*:}.part" "$work/${standin#*:}"
STANDIN
  chmod +x "$work/bin/${standin%:*}"
done
export PATH="$work/bin:$PATH"

# wait_for FILE: up to 10 s for FILE to appear.
wait_for() {
  for _ in $(seq 100); do [ -e "$1" ] && return 0; sleep 0.1; done
  return 1
}

# expect_args EXPECTED: the stand-in ZOOT was started with these arguments,
# one a line.
expect_args() {
  wait_for "$work/args" || fail "the stand-in emulator was not started: $(cat "$work/program.log")"
  [ "$(cat "$work/args")" = "$1" ] || fail "the emulator got $(tr '\n' '|' <"$work/args") instead of $(tr '\n' '|' <<<"$1")"
}

# start_xvfb XVFB_ARGUMENT...: an Xvfb on a free display, which becomes DISPLAY.
start_xvfb() {
  # Xvfb picks a free display and writes its number to the descriptor given.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=("$!")
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}

# check_no_findings LOG: when built with the sanitizers, nothing in the
# program's log says they found a fault (a finding is written there).
check_no_findings() {
  ! grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$1" || fail "the sanitizers found a fault: $(cat "$1")"
}

# check_still_running PID LOG: a second after the launch, the launcher is
# still open (a finding of the sanitizers ends it) and its log has none.
check_still_running() {
  sleep 1
  check_no_findings "$2"
  kill -0 "$1" 2>/dev/null || fail "the launcher did not stay open after the launch: $(cat "$2")"
}
