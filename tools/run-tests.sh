#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up and runs the whole test suite twice: as built for use,
# then built with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# finding fails the test that meets it. Build output shows only for a step
# that fails; each phase reports its result and time, and a skipped test why.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/tools/lib.sh"
start=$SECONDS

cat <<'PLAN'
The whole test suite: install what is missing, build the launcher with its tests
and run them, then build and run it all again under AddressSanitizer and
UndefinedBehaviorSanitizer. On 2 cores that takes about 4 minutes from
scratch, nearly all of it the two builds (the tests run for under a minute),
and well under a minute when an earlier build already holds the objects.
PLAN

# run_tests LABEL BUILD_DIR: ctest with its own output and closing summary,
# then why each skipped test was skipped, from what it printed.
run_tests() {
  local label=$1 folder=$2 phase=$SECONDS status=0 name
  echo
  echo "== $label ($folder)"
  (cd "$folder" && ctest --output-on-failure -j2) | tee "$folder/ctest-output.txt" || status=$?
  for name in $(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$folder/ctest-output.txt"); do
    awk -v name="$name" '$0 == "Output:" && test == name {on = 1; next}
                         /^[0-9]+\/[0-9]+ Test: / {test = $3}
                         /^<end of output>$/ {on = 0}
                         on && /SKIP/ {sub(/^ *SKIP(PED)? *: */, ""); print "  " name " was skipped: " $0}' \
      "$folder/Testing/Temporary/LastTest.log" | sort -u
  done
  if [ "$status" -ne 0 ]; then
    echo "$label: FAILED after $(elapsed "$phase")"
    exit "$status"
  fi
  echo "$label: passed in $(elapsed "$phase")"
}

echo
echo "== Setting up and building ($top/build)"
bash "$top/tools/setup.sh"
run_tests "Tests" "$top/build"

echo
echo "== Building under the sanitizers ($top/build-sanitize)"
bash "$top/tools/setup.sh" "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DZOOT_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_tests "Tests under the sanitizers" "$top/build-sanitize"

echo
echo "All tests passed, with and without the sanitizers, in $(elapsed "$start")."
