#!/usr/bin/env bash
# The program in a Wayland session, under a headless weston with XWayland:
#  - with both displays, as a desktop session has them, it runs on X: its main window shows on
#    the X display;
#  - with Wayland alone it runs on Wayland: its main window shows and it stays up;
#  - either way, asked to end as a session ending asks (SIGTERM), it closes its windows, keeps
#    its options and leaves with status 0;
#  - the end-to-end suite plays whole quizzes to the results window on the Wayland platform,
#    among them one that is no new best, with the window's own timers and real pauses: the caption
#    names the stored best right after the three lines have slid in, as on X;
#  - the results window's captions as the learner sees them, read from weston's own picture of
#    its screen (its screenshooter), not from the window's title: " Your Results", then the
#    caption naming the best, each whole, after a quiz that is no new best and after one that is.
# QUORVANE_BUILD_DIR picks the build folder (tools/test.sh's, built already).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh weston qt6-wayland xwayland
build=$(realpath "${QUORVANE_BUILD_DIR:-build}")
[ -x "$build/quorvane" ] && [ -x "$build/tests/tst_e2e" ] ||
  { echo "build $build first (tools/test.sh)" >&2; exit 1; }

work=$(mktemp -d)
weston_pid=""
program_pid=""
stop() {
  local status=$?
  local pid
  for pid in $program_pid $weston_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit $status
}
trap stop EXIT
trap 'exit 130' INT TERM
fail() {
  echo "wayland check failed: $*" >&2
  exit 1
}
# Asks the program to end as a session ending does and checks that it left as Exit leaves.
end_program() {
  local log=$1 status=0
  rm -f "$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
  kill -TERM "$program_pid"
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || { tail -n 40 "$log" >&2; fail "the program ended with status $status"; }
  grep -q '^Sound%20Option=' "$XDG_CONFIG_HOME/Quorvane/Quorvane.ini" 2>/dev/null ||
    fail "the program ended without keeping its options"
}

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$work/config
socket=quorvane-ci-$$
# Drawn with pixman, so that there is a picture of the screen to take; --debug lets the
# screenshooter take it.
weston --backend=headless-backend.so --use-pixman --debug --socket="$socket" --xwayland \
  --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
display=""
for _ in $(seq 1 200); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$display" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$work/weston.log" >&2; fail "weston ended"; }
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$display" ] || fail "weston did not come up in 20 s"
export WAYLAND_DISPLAY=$socket
unset QT_QPA_PLATFORM

echo "== both displays: the program runs on X"
export DISPLAY=$display
(cd "$build" && exec timeout 60 ./quorvane) >"$work/x.log" 2>&1 &
program_pid=$!
main=""
for _ in $(seq 1 300); do
  # XWayland is started on the first X client; its main window is " Quorvane".
  main=$(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) " Quorvane": .*/\1/p' | head -n1)
  [ -n "$main" ] && xwininfo -id "$main" 2>/dev/null | grep -q 'IsViewable' && break
  main=""
  kill -0 "$program_pid" 2>/dev/null || { cat "$work/x.log" >&2; fail "the program ended early"; }
  sleep 0.1
done
[ -n "$main" ] || { cat "$work/x.log" >&2; fail "no main window on the X display in 30 s"; }
echo "main window $main on $display"
end_program "$work/x.log"
echo "ended with status 0, options kept"

echo "== Wayland alone: the program runs on Wayland"
unset DISPLAY
(cd "$build" && WAYLAND_DEBUG=client exec timeout 120 ./quorvane) >"$work/wl.log" 2>&1 &
program_pid=$!
shown=false
for _ in $(seq 1 300); do
  if grep -q 'xdg_toplevel@[0-9]*\.set_title(" Quorvane")' "$work/wl.log"; then
    shown=true
    break
  fi
  kill -0 "$program_pid" 2>/dev/null || { tail -n 40 "$work/wl.log" >&2; fail "the program ended early"; }
  sleep 0.1
done
$shown || fail "no main window on Wayland in 30 s"
sleep 2
kill -0 "$program_pid" 2>/dev/null || { tail -n 40 "$work/wl.log" >&2; fail "the program ended"; }
end_program "$work/wl.log"
echo "main window shown on Wayland; the program stayed up, then ended with status 0, options kept"

echo "== whole quizzes on the Wayland platform"
(cd "$build/tests" && QT_QPA_PLATFORM=wayland timeout 300 ./tst_e2e)

# The burst cannot be drawn on a screen that cannot be read: the results window draws it itself.
# The tests of the screen overlay skip themselves here.
echo "== the results window and its effects on the Wayland platform"
for suite in tst_effects tst_results; do
  [ -x "$build/tests/$suite" ] || fail "no $build/tests/$suite: build $build first (tools/test.sh)"
  (cd "$build/tests" && QT_QPA_PLATFORM=wayland timeout 300 "./$suite")
done

# On Wayland the program draws the title bar itself (weston leaves it to its clients).
echo "== the results window's captions as drawn on Wayland"
[ -x "$build/tests/tst_drawncaption" ] || fail "no $build/tests/tst_drawncaption: build $build first"
(cd "$build/tests" && QT_QPA_PLATFORM=wayland QUORVANE_SCREENSHOOTER=weston-screenshooter \
  timeout 300 ./tst_drawncaption) >"$work/caption.log" 2>&1 || { cat "$work/caption.log" >&2; fail "the drawn captions"; }
cat "$work/caption.log"
! grep -q '^SKIP' "$work/caption.log" || fail "the drawn captions were not checked"
