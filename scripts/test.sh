#!/usr/bin/env bash
# Installs what is missing, builds what the tests run and runs every test: all of them in an
# optimised build (the desktop ones under Xvfb; the benchmarks, which it does not run, are left to
# `cmake --build build/test`), the runner's Windows layer under wine, then the layers that
# read outside input or work across threads (core and data, without the interface) with their
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, and last a short libFuzzer run of
# each reader. The secure-storage tests start their own D-Bus session and unlocked throwaway
# keyring through tests/data/credentials/with_secret_service.sh, so they need no desktop session.
# Each stage's time is printed at the end, whether the command passes or not.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=()
stage_start=$SECONDS
stage_name=""
stage() {
  [ -n "$stage_name" ] && stages+=("$(printf '%6d s  %s' $((SECONDS - stage_start)) "$stage_name")")
  stage_name="$1"
  stage_start=$SECONDS
}
report() {
  local status=$?
  stage ""
  printf '\nStage times (%s):\n' "$([ "$status" -eq 0 ] && echo passed || echo failed)"
  printf '  %s\n' "${stages[@]}"
  printf '%6d s  in all\n' "$SECONDS"
}
trap report EXIT

stage "install what is missing"
bash scripts/install-deps.sh
jobs=$(nproc)

stage "build (optimised)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DZELVO_GUI=ON -DZELVO_TESTS=ON -DZELVO_BENCHMARKS=ON -DZELVO_SANITIZE=OFF
cmake --build build/test --parallel "$jobs" --target zelvo_test_programs
stage "tests (optimised)"
ctest --test-dir build/test --output-on-failure --parallel "$jobs"

stage "Windows layer under wine"
bash scripts/win32-tests.sh build/win32

stage "build (core and data under the sanitizers)"
# Line tables alone (-g1) are all the sanitizers' reports need; fuller debug information only
# slows the compiler and the linker.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DZELVO_SANITIZE=ON -DZELVO_INTERFACE=OFF -DZELVO_GUI=OFF -DZELVO_TESTS=ON -DZELVO_BENCHMARKS=OFF
cmake --build build/sanitize --parallel "$jobs"
stage "tests (core and data under the sanitizers)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/leak_suppressions.txt" \
  ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs"

# The readers of playlists, guides and Xtream answers under libFuzzer (clang, with AddressSanitizer
# and UndefinedBehaviorSanitizer): a short run of each target from its seed corpus. New inputs
# gather in build/fuzz/corpus; a crash, a leak, an input slower than 10 s or a run above 2 GB fails
# the test command, and libFuzzer leaves the input beside the log in build/fuzz.
stage "build (fuzz targets)"
cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14
cmake --build build/fuzz --parallel "$jobs"
stage "fuzzing"
for target in m3u xmltv xtream; do
  mkdir -p "build/fuzz/corpus/$target"
  if ! "build/fuzz/fuzz_$target" -max_total_time=20 -timeout=10 -rss_limit_mb=2048 \
    -print_funcs=0 -artifact_prefix="build/fuzz/$target-" \
    "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target" >"build/fuzz/$target.log" 2>&1; then
    tail -n 80 "build/fuzz/$target.log"
    echo "fuzz_$target failed; its log is build/fuzz/$target.log" >&2
    exit 1
  fi
done
