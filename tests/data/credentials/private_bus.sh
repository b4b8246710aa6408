# Sourced by the launchers beside it. write_private_bus_config FOLDER writes FOLDER/bus.conf: a
# session bus listening in FOLDER whose configuration names no folder of services to start on
# demand, so nothing on it is started that the launcher does not start itself (no Secret Service,
# no prompter) and no service of the user's is ever reached.
write_private_bus_config() {
  cat >"$1/bus.conf" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONFIG
}
