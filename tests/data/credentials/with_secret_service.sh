#!/usr/bin/env bash
# Runs a command against a private, throwaway Secret Service: a D-Bus session bus of its own and a
# gnome-keyring daemon whose login keyring lives in a temporary home and is unlocked up front, so
# nothing prompts and no keyring of the user's is ever touched. The command sees the temporary
# folder as ZELVO_SECRET_SERVICE_ROOT.
#
# With --without-collection first, the daemon starts with no keyring at all, and the bus can start
# no prompt to make one: the Secret Service answers, finds nothing, and refuses every write, as a
# desktop does whose "Choose password for new keyring" prompt is dismissed. The command sees
# ZELVO_SECRET_SERVICE_REFUSES set.
set -euo pipefail

if [ -z "${ZELVO_SECRET_SERVICE_ROOT:-}" ]; then
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/runtime"
  chmod 700 "$root/runtime"
  bus=()
  if [ "${1:-}" = --without-collection ]; then
    export ZELVO_SECRET_SERVICE_REFUSES=1
    # No folder of services to start on demand: no prompter can be started.
    source "$(dirname "$0")/private_bus.sh"
    write_private_bus_config "$root"
    bus=(--config-file="$root/bus.conf")
  fi
  status=0
  ZELVO_SECRET_SERVICE_ROOT="$root" HOME="$root/home" XDG_CONFIG_HOME="$root/config" \
    XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime" \
    dbus-run-session "${bus[@]}" -- bash "$0" "$@" </dev/null || status=$?
  exit "$status"
fi
[ "${1:-}" = --without-collection ] && shift

if [ -n "${ZELVO_SECRET_SERVICE_REFUSES:-}" ]; then
  gnome-keyring-daemon --foreground --components=secrets >/dev/null </dev/null &
else
  # The login keyring is created with, and unlocked by, a random password read from standard
  # input; an empty one would leave the keyring file unencrypted.
  head -c 24 /dev/urandom | base64 |
    gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
fi
keyring=$!
trap 'kill "$keyring" 2>/dev/null; wait "$keyring" 2>/dev/null || true' EXIT

source "$(dirname "$0")/../../support/bus_name.sh"
wait_for_bus_name org.freedesktop.secrets "$keyring" gnome-keyring-daemon

"$@"
