#!/usr/bin/env bash
# Builds the runner's Windows layer and its tests (tests/win32) with mingw-w64 and runs them
# through wine on a private X server: a 1920 × 1080 screen without a window manager, at 144 DPI.
# The wine prefix lives in the build folder and is made once; its server stays up for the run.
# Needs the Debian packages mingw-w64, wine, wine64 and xvfb (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/win32}"
jobs=$(nproc)
cmake -S tests/win32 -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/tests/win32/mingw-w64.cmake"
cmake --build "$build" --parallel "$jobs"

export WINEPREFIX="$PWD/$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
stop() {
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap stop EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
DISPLAY=":$(cat "$display_file")"
export DISPLAY

mkdir -p "$WINEPREFIX"
wineserver -p
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init
fi
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
ctest --test-dir "$build" --output-on-failure
