#!/usr/bin/env bash
# Runs a command on an X display of its own (Xvfb, 1920 × 1080) with a small window manager,
# Openbox, beside it: maximising, full screen, frames and size limits are the window manager's
# doing. Xvfb picks a free display number itself, so that tests may run side by side. Openbox reads
# its default settings and keeps its state in a folder of its own. Both end with the command,
# whose exit status is returned.
set -u
state=$(mktemp -d)
server=
manager=
trap 'kill $manager $server 2>/dev/null; wait $manager $server 2>/dev/null; rm -rf "$state"' EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$state/display" 2>"$state/xvfb.log" &
server=$!
for _ in $(seq 1 200); do
  [ -s "$state/display" ] && break
  sleep 0.05
done
if [ ! -s "$state/display" ]; then
  cat "$state/xvfb.log" >&2
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$state/display")"

XDG_CONFIG_HOME="$state" XDG_CACHE_HOME="$state" openbox --sm-disable 2>/dev/null &
manager=$!
"$@"
