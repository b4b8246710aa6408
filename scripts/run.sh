#!/usr/bin/env bash
# Installs what is missing, builds Zelvo and starts it. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVO_GUI=ON -DZELVO_TESTS=OFF \
  -DZELVO_BENCHMARKS=OFF -DZELVO_SANITIZE=OFF
cmake --build build/release --target zelvo
exec build/release/zelvo "$@"
