#!/usr/bin/env bash
# Runs a screen test program as a screen reader would meet it: on a private X display (Xvfb) with
# a private D-Bus session whose accessibility bus and registry are running, so that Qt's bridge to
# assistive technology is active and every event it would pass on reaches the program's own
# handlers. The program's windows use the display instead of the offscreen platform.
set -euo pipefail

if [ -z "${ZELVO_ACCESSIBILITY_BUS:-}" ]; then
  status=0
  ZELVO_ACCESSIBILITY_BUS=1 xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    dbus-run-session -- bash "$0" "$@" </dev/null || status=$?
  exit "$status"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null || true' EXIT

source "$(dirname "$0")/bus_name.sh"
wait_for_bus_name org.a11y.Bus "$launcher" at-spi-bus-launcher

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ZELVO_SCREEN_TESTS_PLATFORM=xcb "$@"
