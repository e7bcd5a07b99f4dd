#!/bin/sh
# Runs a command on a virtual X server with a session bus and an accessibility bus of its own,
# with Qt's accessibility bridge switched on: what the program hands a screen reader then
# reaches the bus, as it does on a desktop with Orca running.
set -eu
launcher=${QUORVANE_A11Y_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
exec dbus-run-session -- sh -c '
    "$0" >/dev/null 2>&1 &
    launcher=$!
    trap "kill $launcher 2>/dev/null || true" EXIT
    # Qt connects only to an accessibility bus already there when it starts.
    tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || { echo "no accessibility bus after 10 s" >&2; exit 1; }
        sleep 0.1
    done
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
' "$launcher" "$@"
