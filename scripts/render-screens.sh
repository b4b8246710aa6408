#!/usr/bin/env bash
# Builds the visual lane and renders every registered screen (tests/support/screen_catalog.cpp) in
# English and Arabic, at the compact 390x844, medium 700x1000 and expanded 1280x800 window sizes
# (or the sizes a screen names), into OUT_DIR as <screen>-<en|ar>-<width>x<height>.png: under
# Xvfb, drawn with OpenGL through Mesa.
# Further arguments go to the lane, e.g. --screen type-specimen, --settle 500, --list.
# The build folder is build/render unless ZELVO_RENDER_BUILD names another.
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: scripts/render-screens.sh OUT_DIR [--screen NAME]..." >&2
  exit 2
fi
out=$(realpath -m "$1")
shift
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=${ZELVO_RENDER_BUILD:-build/render}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_GUI=ON \
  -DZELVO_TESTS=ON -DZELVO_BENCHMARKS=OFF -DZELVO_SANITIZE=OFF >/dev/null
cmake --build "$build" --target zelvo_render_screens
bash tests/support/media/make_clips.sh "$build/media_clips"
mkdir -p "$out"
xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' \
  env QT_QPA_PLATFORM=xcb "$build/tests/zelvo_render_screens" "$@" "$out"
echo "pictures in $out"
