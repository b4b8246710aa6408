# Sourced by the launchers that start a service on a private D-Bus session for a test.

# Waits up to 10 s until `name` has an owner on the session bus, while the process `pid` that is to
# take it still runs; otherwise says what `service` failed to do and returns 1.
wait_for_bus_name() {
  local name=$1 pid=$2 service=$3
  has_owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner "string:$name" 2>/dev/null | grep -q 'boolean true'
  }
  for _ in $(seq 100); do
    has_owner && return 0
    kill -0 "$pid" 2>/dev/null || { echo "$service did not start" >&2; return 1; }
    sleep 0.1
  done
  has_owner || { echo "$service did not take $name on the private bus" >&2; return 1; }
}
