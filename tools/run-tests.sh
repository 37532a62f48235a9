#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up and runs the whole test suite twice: as built for use,
# then built with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# finding fails the test that meets it. Build output shows only for a step
# that fails; each phase reports its result and time, and a skipped test why.
# Usage: run-tests.sh [--repeat N] [--label REGEX] [--no-sanitizers]
#   --repeat N        runs each phase's tests N times in a row, stopping at
#                     the first run that fails; each run is numbered
#   --label REGEX     only the tests whose label matches (e2e: the end-to-end
#                     and install tests)
#   --no-sanitizers   skips the build and run under the sanitizers
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/tools/lib.sh"
start=$SECONDS

runs=1
ctest_options=()
sanitizers=yes
usage() { sed -n 's/^# \{0,1\}//; /^Usage:/,/^set /p' "$0" | sed '$d' >&2; exit 2; }
while (($#)); do
  case $1 in
    --repeat) [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || usage; runs=$2; shift 2 ;;
    --label) [ -n "${2:-}" ] || usage; ctest_options+=(-L "$2"); shift 2 ;;
    --no-sanitizers) sanitizers=; shift ;;
    *) usage ;;
  esac
done

cat <<'PLAN'
The whole test suite: install what is missing, build the launcher with its tests
and run them, then build and run it all again under AddressSanitizer and
UndefinedBehaviorSanitizer. On 2 cores that takes about 6 minutes from
scratch, nearly all of it the two builds (the tests run for under a minute),
and well under a minute when an earlier build already holds the objects.
PLAN

# run_tests LABEL BUILD_DIR: ctest, $runs times, with its own output and
# closing summary, then why each skipped test was skipped, from what it
# printed. The first run that fails ends the command, naming the run.
run_tests() {
  local label=$1 folder=$2 phase=$SECONDS run
  for ((run = 1; run <= runs; run++)); do
    run_once "$label" "$folder" "$run"
  done
  [ "$runs" -eq 1 ] || echo "$label: all $runs runs passed in $(elapsed "$phase")"
}

# run_once LABEL BUILD_DIR RUN: one run of ctest.
run_once() {
  local label=$1 folder=$2 run="" began=$SECONDS status=0 name
  [ "$runs" -eq 1 ] || run=", run $3 of $runs"
  echo
  echo "== $label ($folder)$run"
  (cd "$folder" && ctest --output-on-failure -j2 "${ctest_options[@]}") | tee "$folder/ctest-output.txt" || status=$?
  for name in $(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$folder/ctest-output.txt"); do
    awk -v name="$name" '$0 == "Output:" && test == name {on = 1; next}
                         /^[0-9]+\/[0-9]+ Test: / {test = $3}
                         /^<end of output>$/ {on = 0}
                         on && /SKIP/ {sub(/^ *SKIP(PED)? *: */, ""); print "  " name " was skipped: " $0}' \
      "$folder/Testing/Temporary/LastTest.log" | sort -u
  done
  if [ "$status" -ne 0 ]; then
    echo "$label: FAILED$run, after $(elapsed "$began"); the output above says which test and which wait"
    exit "$status"
  fi
  echo "$label$run: passed in $(elapsed "$began")"
}

echo
echo "== Setting up and building ($top/build)"
bash "$top/tools/setup.sh"
run_tests "Tests" "$top/build"

if [ -z "$sanitizers" ]; then
  echo
  echo "All tests passed, without the sanitizers (not run, as asked), in $(elapsed "$start")."
  exit 0
fi

echo
echo "== Building under the sanitizers ($top/build-sanitize)"
bash "$top/tools/setup.sh" "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DZOOT_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_tests "Tests under the sanitizers" "$top/build-sanitize"

echo
echo "All tests passed, with and without the sanitizers, in $(elapsed "$start")."
