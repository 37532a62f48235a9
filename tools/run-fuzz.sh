#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang and libFuzzer (under AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/, and fuzzes each in turn for
# SECONDS (default 60), starting from its corpus in tests/fuzz/corpus/. For
# each it prints the executions per second, the coverage reached and any
# finding; a finding's input is saved to tests/fuzz/corpus/NAME/regressions/,
# where the test suite replays it from then on. New inputs the fuzzer finds
# interesting go to build-fuzz/corpus/NAME, not into the repository.
# Usage: run-fuzz.sh [SECONDS [TARGET...]]   (targets: settings headers names commandwords launch)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/tools/lib.sh"
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(settings headers names commandwords launch)
build=${ZOOT_FUZZ_BUILD:-$top/build-fuzz}

install_packages "${build_packages[@]}" clang libclang-rt-14-dev
configure "$build" -DCMAKE_CXX_COMPILER=clang++ -DZOOT_FUZZ=ON \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined
build_targets "$build" "${targets[@]/#/fuzz_}"

# The longest input each target is given: a header walk reaches 16 KiB.
max_len() {
  case $1 in
    headers) echo 17000 ;;
    *) echo 4096 ;;
  esac
}

status=0
for name in "${targets[@]}"; do
  corpus=$top/tests/fuzz/corpus/$name
  work=$build/corpus/$name
  findings=$corpus/regressions
  mkdir -p "$work" "$findings"
  log=$build/fuzz-$name.log
  echo
  echo "== $name: fuzzing for ${seconds}s (log: $log)"
  # The corpus folders go in with the work folder first, where new inputs go.
  # -rss_limit_mb: Qt's caches and the sanitizers' shadow take their share.
  if (cd "$build" && LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len="$(max_len "$name")" \
      -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" \
      "$work" "$corpus" >"$log" 2>&1); then
    result="no finding"
  else
    result="FINDING"
    status=1
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
  echo "$name: ${execs:-?} executions, ${rate:-?}/s, ${coverage:-no coverage line}, $result"
  if [ "$result" = FINDING ]; then
    grep -m1 -A4 -E 'FUZZ FINDING|ERROR: (AddressSanitizer|libFuzzer)|runtime error' "$log" || tail -20 "$log"
    sed -n 's/^.*Test unit written to \(.*\)$/  input saved: \1/p' "$log"
  fi
  rmdir "$findings" 2>/dev/null || true # kept only when it holds an input
done
exit "$status"
