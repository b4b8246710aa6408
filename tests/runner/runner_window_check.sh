#!/usr/bin/env bash
# Starts the program on the current X display (the test gives it Xvfb), waits for its window titled
# "Zelvo", closes it, and expects the program to exit with 0 on its own.
set -u
program=$1
closer=$2

# A runtime folder of its own, so that an instance the user runs does not take this start's place.
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

# The window title follows the interface language, which follows the system's: ask for English.
LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" "$program" &
pid=$!
if ! "$closer" Zelvo 30; then
  kill "$pid" 2>/dev/null
  exit 1
fi
for _ in $(seq 1 300); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    echo "program exited with $status"
    exit "$status"
  fi
  sleep 0.1
done
echo "program still running after its window was closed"
kill "$pid"
exit 1
