#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quorvane need, and any
# further packages named as arguments (the fuzz and package scripts name their own).
# Does nothing when they are all present; needs root (or sudo) otherwise.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libcanberra-dev libcanberra-pulse qt6-svg-dev libqt6svg6 libqt6sql6-sqlite libqt6printsupport6
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n python3
  libgl-dev libx11-dev libxkbcommon-dev
  fonts-liberation
  poppler-utils
  xvfb xauth x11-utils
  openbox libxtst-dev
  at-spi2-core dbus-daemon dbus-bin
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
