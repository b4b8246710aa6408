#!/usr/bin/env bash
# Makes zelvo.ico, the program's icon on Windows (resource 101), beside this script: the same
# pictures as the window icon, drawn from the logo mark by the runner's make_window_icons, packed
# into one file by pack_icon.py. Run again whenever the mark changes, and keep the result in the
# repository (the Windows build has no host tools to draw it).
#   runner/win32/resources/make_icon.sh [native build folder, default build/icon]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repository="$(cd "$here/../../.." && pwd)"
build="${1:-$repository/build/icon}"
pictures="$(mktemp -d)"
trap 'rm -rf "$pictures"' EXIT

cmake -S "$repository" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_GUI=ON \
  -DZELVO_TESTS=OFF -DZELVO_BENCHMARKS=OFF -DZELVO_SANITIZE=OFF >/dev/null
cmake --build "$build" --target make_window_icons
"$build/runner/make_window_icons" "$pictures"
python3 "$here/pack_icon.py" "$here/zelvo.ico" "$pictures"/zelvo-*.png
