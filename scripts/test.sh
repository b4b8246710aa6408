#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in an optimised build with
# debug information (all tests, desktop ones under Xvfb), then the tests that need no window once
# more under AddressSanitizer and UndefinedBehaviorSanitizer.
# The secure-storage tests start their own D-Bus session and unlocked throwaway keyring through
# tests/data/credentials/with_secret_service.sh, so they need no desktop session either.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_GUI=ON -DZELVO_TESTS=ON \
  -DZELVO_BENCHMARKS=ON -DZELVO_SANITIZE=OFF
cmake --build build/test --parallel "$jobs"
ctest --test-dir build/test --output-on-failure --parallel "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZE=ON \
  -DZELVO_GUI=OFF -DZELVO_TESTS=ON -DZELVO_BENCHMARKS=OFF
cmake --build build/sanitize --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs"
