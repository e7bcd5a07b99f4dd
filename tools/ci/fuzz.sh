#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each for a bounded time from a copy of its committed corpus. A crash, a sanitizer report,
# an input slower than FUZZ_TIMEOUT seconds or one needing more than FUZZ_RSS_MB fails the run;
# the input is kept under $FUZZ_OUT and replayed once with full stacks.
#   FUZZ_SECONDS   time per target (default 60)        FUZZ_TARGETS  which targets (default all)
#   FUZZ_BUILD_DIR build folder (default build-fuzz)   FUZZ_OUT      findings (default $FUZZ_BUILD_DIR/fuzz-out)
# Needs root (or sudo) once, to install clang and libFuzzer.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${FUZZ_SECONDS:-60}
timeout=${FUZZ_TIMEOUT:-5}
rss=${FUZZ_RSS_MB:-2048}
build=${FUZZ_BUILD_DIR:-build-fuzz}
out=${FUZZ_OUT:-$build/fuzz-out}
read -r -a targets <<<"${FUZZ_TARGETS:-fuzz_stored_best fuzz_option_text fuzz_settings_file fuzz_keep_best fuzz_history fuzz_list_file}"

# The fuzz build's own packages, named here so the usual set-up stays lean. libclang-rt-14-dev
# holds libFuzzer and the sanitizer runtimes.
tools/install-deps.sh clang-14 libclang-rt-14-dev

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_FUZZ=ON -DQUORVANE_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

# Qt is built without frame pointers, so the fast unwinder records a different, bogus stack for
# many allocations made inside Qt; ASan keeps every distinct stack for ever, and memory grows by
# about 100 MB per million inputs until the RSS limit ends the run. The fuzzing runs therefore
# record no allocation stacks; a finding is replayed below with full, slow stacks.
fast_asan="malloc_context_size=0:abort_on_error=1"
full_asan="fast_unwind_on_malloc=0:abort_on_error=1"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_LOGGING_RULES="qt.*=false"

mkdir -p "$out"
failed=()
for target in "${targets[@]}"; do
  binary="$build/tests/fuzz/$target"
  rm -f "$out/$target"-*
  corpus=$(mktemp -d)
  cp tests/fuzz/corpus/"$target"/* "$corpus"/
  options=(-max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss"
           -artifact_prefix="$out/$target-" -print_final_stats=1)
  dict=tests/fuzz/$target.dict
  [ "$target" = fuzz_keep_best ] && dict=tests/fuzz/fuzz_settings_file.dict
  [ -f "$dict" ] && options+=(-dict="$dict")
  log="$out/$target.log"
  echo "== $target: ${seconds}s"
  status=0
  ASAN_OPTIONS=$fast_asan "$binary" "${options[@]}" "$corpus" >"$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$log"; then
    failed+=("$target")
    echo "!! $target failed (exit $status); log: $log"
    tail -n 40 "$log"
    for finding in "$out/$target"-*; do
      [ -f "$finding" ] || continue
      echo "-- replaying $finding with full stacks"
      ASAN_OPTIONS=$full_asan "$binary" -timeout="$timeout" -rss_limit_mb="$rss" "$finding" 2>&1 |
        tail -n 60 || true
    done
  fi
  rm -rf "$corpus"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found problems in: ${failed[*]} (inputs in $out)"
  exit 1
fi
echo "Fuzzing found nothing in ${#targets[@]} targets, ${seconds}s each."
