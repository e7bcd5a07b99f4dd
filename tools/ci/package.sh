#!/usr/bin/env bash
# Builds the Debian package, checks its launcher and metadata, installs it on this machine,
# starts the installed program on a virtual X server until its main window shows, and removes
# the package again. Needs root (or sudo). QUORVANE_PACKAGE_DIR picks the build folder.
set -euo pipefail
cd "$(dirname "$0")/../.."

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

tools/install-deps.sh dpkg-dev desktop-file-utils appstream libxml2-utils

build=${QUORVANE_PACKAGE_DIR:-build-package}
# Only what the package holds is built, here and by cpack: tools/test.sh builds and runs the tests.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUORVANE_WERROR=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target quorvane applause quorvane_icons
rm -f "$build"/quorvane_*.deb
(cd "$build" && cpack -G DEB)
shopt -s nullglob
debs=("$build"/quorvane_*.deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || { echo "expected one quorvane_*.deb in $build, found ${#debs[@]}" >&2; exit 1; }
deb=$(realpath "${debs[0]}")
echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

work=$(mktemp -d)
installed_here=false
cleanup() {
  local status=$?
  # The session kills the program itself; this covers a session that was itself cut short.
  if [ -f "$work/program.pid" ]; then
    local pid
    pid=$(cat "$work/program.pid")
    if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = /usr/lib/quorvane/quorvane ]; then
      kill "$pid" 2>/dev/null || true
    fi
  fi
  if $installed_here; then
    $sudo apt-get remove -y -qq quorvane >/dev/null || status=1
  fi
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT

fail() {
  echo "package check failed: $*" >&2
  exit 1
}

# What the package says it needs: the libraries found in the program, and what Qt loads by
# name at run time.
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6svg6 libqt6sql6 libqt6sql6-sqlite fonts-liberation \
  libcanberra0; do
  grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# The files as the package lays them out.
dpkg-deb --extract "$deb" "$work/root"
root=$work/root
for file in usr/lib/quorvane/quorvane usr/lib/quorvane/Applause.wav usr/lib/quorvane/Quorvane.hlp \
  usr/share/applications/quorvane.desktop usr/share/metainfo/org.example.quorvane.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/quorvane.svg usr/share/mime/packages/quorvane.xml; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
for side in 16 22 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${side}x${side}/apps/quorvane.png" ] ||
    fail "the package lacks the ${side}x${side} icon"
done
[ "$(readlink "$root/usr/bin/quorvane")" = "../lib/quorvane/quorvane" ] ||
  fail "/usr/bin/quorvane is not a link to ../lib/quorvane/quorvane"
grep -qx 'Path=/usr/lib/quorvane' "$root/usr/share/applications/quorvane.desktop" ||
  fail "the launcher does not start the program in /usr/lib/quorvane"

echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/quorvane.desktop"
grep -qx 'MimeType=application/x-quorvane-list;' "$root/usr/share/applications/quorvane.desktop" ||
  fail "the launcher does not take list files"
echo "== the list file's type"
xmllint --noout "$root/usr/share/mime/packages/quorvane.xml"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.quorvane.metainfo.xml"

echo "== installing the package"
installed_here=true
$sudo apt-get install -y -qq "$deb"
[ -x /usr/bin/quorvane ] || fail "/usr/bin/quorvane was not installed"

# Started as the launcher starts it: from its Path, by the command its Exec names.
launcher=/usr/share/applications/quorvane.desktop
start_in=$(sed -n 's/^Path=//p' "$launcher")
# Without the file it could be given (%f): started from the menu, no file.
command=$(sed -n 's/^Exec=//p' "$launcher" | sed 's/ %[fFuU]$//')
[ -f "$start_in/Quorvane.hlp" ] || fail "the help file is not in the launcher's folder $start_in"

cat >"$work/session.sh" <<'EOF'
#!/usr/bin/env bash
# Runs inside the virtual X server: starts the program and waits for its main window.
set -u
cd "$1"
"$2" >"$3/program.log" 2>&1 &
pid=$!
echo "$pid" >"$3/program.pid"
for _ in $(seq 1 300); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before its main window showed" >&2
    exit 1
  fi
  # The main window's caption is " Quorvane"; the splash before it is "Quorvane".
  id=$(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) " Quorvane": .*/\1/p' | head -n1)
  if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
    echo "main window $id is showing"
    xwininfo -id "$id" | grep -E 'Width|Height'
    kill "$pid"
    wait "$pid" 2>/dev/null
    exit 0
  fi
  sleep 0.1
done
echo "no main window within 30 seconds" >&2
kill "$pid" 2>/dev/null
exit 1
EOF
chmod +x "$work/session.sh"

echo "== starting the installed program"
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
if ! XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh" "$start_in" "$command" "$work"; then
  echo "-- program output:" >&2
  cat "$work/program.log" >&2 || true
  fail "the installed program did not show its main window"
fi
echo "-- program output:"
cat "$work/program.log"
if grep -Ei 'could not (find|load)|cannot load|no such plugin|failed to' "$work/program.log"; then
  fail "the installed program reported a missing part"
fi

echo "== removing the package"
installed_here=false
$sudo apt-get remove -y -qq quorvane
! dpkg-query -W -f='${Status}' quorvane 2>/dev/null | grep -q 'install ok installed' ||
  fail "quorvane is still installed"
echo "package check passed: $deb"
