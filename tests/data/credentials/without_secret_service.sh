#!/usr/bin/env bash
# Runs a command on a private D-Bus session bus that offers no Secret Service: its configuration
# names no folder of services to start on demand, so nothing on it provides one, and no keyring of
# the user's is ever reached. The command sees ZELVO_WITHOUT_SECRET_SERVICE set.
set -euo pipefail

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
source "$(dirname "$0")/private_bus.sh"
write_private_bus_config "$root"

status=0
ZELVO_WITHOUT_SECRET_SERVICE=1 dbus-run-session --config-file="$root/bus.conf" -- "$@" </dev/null ||
  status=$?
exit "$status"
