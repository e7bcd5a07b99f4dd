#!/usr/bin/env bash
# Runs a command on a private virtual X server managed by openbox, as a desktop user's session
# is managed, and ends both by their process ids afterwards, whatever the command does:
#   tools/ci/with-openbox.sh [-s WxH] command [args...]
# The command's status is the script's. The server gets the first free display number from :90;
# openbox is given up to 20 s to take the screen, the command runs under `timeout` as long as
# QUORVANE_SESSION_TIMEOUT says (600 s unless set).
set -euo pipefail

size=1024x768
if [ "${1:-}" = "-s" ]; then
  size=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s WxH] command [args...]" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
openbox_pid=""
stop() {
  local status=$?
  local pid
  for pid in $openbox_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit $status
}
trap stop EXIT
trap 'exit 130' INT TERM

# A display whose lock file and socket are both free.
display=""
for n in $(seq 90 150); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    display=$n
    break
  fi
done
[ -n "$display" ] || { echo "no free X display between :90 and :150" >&2; exit 1; }

Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 1 200); do
  xdpyinfo >/dev/null 2>&1 && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb :$display did not come up" >&2; exit 1; }

# openbox owns the screen once the root names its check window.
cat >"$work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
EOF
openbox --config-file "$work/rc.xml" --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 1 400); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$openbox_pid" 2>/dev/null || { cat "$work/openbox.log" >&2; exit 1; }
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "openbox did not take the screen within 20 s" >&2; exit 1; }

# A session of its own, so the program's runtime files stay out of the user's.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
status=0
timeout --kill-after=10 "${QUORVANE_SESSION_TIMEOUT:-600}" "$@" || status=$?
exit $status
