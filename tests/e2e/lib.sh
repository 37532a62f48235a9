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

# fail MESSAGE: ends the test, saying why, followed by every log the test
# kept (the program's, Xvfb's, the compositor's...), so that a failure can be
# read without running the test again.
# It writes to stderr, so that it is seen when called in a command
# substitution too (which then fails, ending the test).
fail() {
  local log
  {
    echo "FAIL: $*"
    for log in "$work"/*.log; do
      [ -s "$log" ] || continue
      echo "--- ${log##*/}:"
      cat "$log"
    done
  } >&2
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
# Qt's runtime folder, the test's own rather than one shared by every run.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# poll SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds (status 0), or, after SECONDS, gives up (status 1).
poll() {
  local tries=$(($1 * 10))
  shift
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# wait_until SECONDS WHAT COMMAND...: waits, as poll does, for COMMAND to
# succeed; the test fails, naming WHAT it waited for, if it has not.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  poll "$seconds" "$@" || fail "waited ${seconds} s for $what, in vain"
}

# expect_args EXPECTED: the stand-in ZOOT was started with these arguments,
# one a line.
expect_args() {
  wait_until 10 "the stand-in emulator to start ($work/args)" test -e "$work/args"
  [ "$(cat "$work/args")" = "$1" ] || fail "the emulator got $(tr '\n' '|' <"$work/args") instead of $(tr '\n' '|' <<<"$1")"
}

# xvfb_ready PID: the Xvfb started by start_xvfb has written its display
# number; the test fails if it has ended instead.
xvfb_ready() {
  grep -q '^[0-9][0-9]*$' "$work/display" && return
  kill -0 "$1" 2>/dev/null || fail "Xvfb ended before it took connections"
  return 1
}

# start_xvfb XVFB_ARGUMENT...: an Xvfb on a free display, which becomes DISPLAY.
start_xvfb() {
  # Xvfb picks a free display and, once it takes connections, writes its
  # number and a line break to the descriptor given. Without -noreset it
  # resets whenever its last client leaves, and a client that comes then
  # cannot connect (seen: an xdotool right after another one).
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset "$@" 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=("$!")
  wait_until 20 "Xvfb to take connections (its display number in $work/display)" xvfb_ready "$!"
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}

# shown_window PID NAME_PATTERN WHAT: the id of a window of process PID whose
# caption matches, once the X server shows it; the test fails, naming WHAT,
# when none is shown within 20 s. The process's own windows only, as the
# server may still hold those of a program that has just ended.
shown_window() {
  timeout 20 xdotool search --sync --limit 1 --all --onlyvisible --pid "$1" --name "$2" \
    || fail "waited 20 s for $3 to be shown, in vain. The process and where its threads wait:
$(ps -L -o tid,stat,wchan:32,comm -p "$1" 2>&1)
The windows on the X server:
$(xwininfo -root -tree 2>&1)"
}

# none_shown PID NAME_PATTERN: process PID shows no window whose caption matches.
none_shown() {
  ! xdotool search --all --onlyvisible --pid "$1" --name "$2" >/dev/null
}

# check_no_findings LOG: when built with the sanitizers, nothing in the
# program's log says they found a fault (a finding is written there).
check_no_findings() {
  ! grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$1" || fail "the sanitizers found a fault, as ${1##*/} says"
}

# check_still_running PID LOG COMMAND...: the launcher came back from the
# launch that started the stand-in emulator and is still open (a finding of
# the sanitizers ends it), with none in its log. COMMAND asks it to launch
# again, which only a launcher that has finished the first launch and still
# reads its input can do: the test waits for that second start.
check_still_running() {
  local pid=$1 log=$2
  shift 2
  (($#)) || fail "check_still_running needs the command that launches again"
  mv "$work/args" "$work/args.first"
  "$@"
  wait_until 10 "the launcher to start the stand-in emulator again ($work/args), as the sign that it came back from the first launch" \
    test -e "$work/args"
  check_no_findings "$log"
  kill -0 "$pid" 2>/dev/null || fail "the launcher did not stay open after the launch"
  cmp -s "$work/args" "$work/args.first" || fail "the second launch started the emulator with other arguments: $(tr '\n' '|' <"$work/args")"
}

# start_launcher: on a new Xvfb, the launcher installed in $app (the demo's
# games beside it) with its settings in $work/config, its output in
# $work/program.log; its pid in launcher and, once it shows, its window in
# window.
start_launcher() {
  app="$work/app folder"
  make_app_folder "$app"
  start_xvfb
  export XDG_CONFIG_HOME="$work/config"
  QT_QPA_PLATFORM=xcb "$app/ZOOTfront" >"$work/program.log" 2>&1 &
  launcher=$!
  pids+=("$launcher")
  # The launcher fills its window before it shows it.
  window=$(shown_window "$launcher" "^brindle's ZOOTfront" "the launcher's window")
}
