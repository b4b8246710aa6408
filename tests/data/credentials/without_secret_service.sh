#!/usr/bin/env bash
# Runs a command on a private D-Bus session bus that offers no Secret Service: its configuration
# names no folder of services to start on demand, so nothing on it provides one, and no keyring of
# the user's is ever reached. The command sees ZELVO_WITHOUT_SECRET_SERVICE set.
set -euo pipefail

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cat >"$root/bus.conf" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$root</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONFIG

status=0
ZELVO_WITHOUT_SECRET_SERVICE=1 dbus-run-session --config-file="$root/bus.conf" -- "$@" </dev/null ||
  status=$?
exit "$status"
