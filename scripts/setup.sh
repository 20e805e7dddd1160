#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need.
# Safe to run again: only missing packages are installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format git
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql qt6-charts-dev libqt6opengl6-dev libxkbcommon-dev libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  qt6-httpserver-dev qt6-websockets-dev qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libsqlite3-dev libpq-dev libicu-dev libcurl4-openssl-dev libssl-dev
  libzxing-dev zbar-tools libxlsxwriter-dev libminizip-dev libshp-dev libldap2-dev libqt6sql6-odbc unixodbc libsqliteodbc
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils fonts-dejavu-core fonts-dejavu-extra
  postgresql python3-openpyxl python3-aiosmtpd openssl slapd ldap-utils
  xvfb xauth xdg-utils
)

# One question to the package database for all of them: a start through
# scripts/run.sh passes here every time.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Installing them needs root and this machine has no sudo: run $0 as root (su -c '$0')," >&2
    echo "or install sudo as root (apt-get install sudo) and add yourself to the sudo group." >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
# A fresh machine often updates itself just after boot: wait for that install
# to let go of the package lock (apt says whose it is) rather than fail at once.
lock_wait=${VELMARIS_APT_LOCK_WAIT:-300}
waited=0
while pgrep -x 'apt|apt-get|aptitude|dpkg|unattended-upgr' >/dev/null 2>&1 && [ "$waited" -lt "$lock_wait" ]; do
  [ "$waited" -eq 0 ] && echo "Another installation is running: waiting for it to finish (at most ${lock_wait} s)..."
  sleep 5
  waited=$((waited + 5))
done
[ "$waited" -gt 0 ] && echo "Waited ${waited} s for the other installation."
# What is left of the wait also covers a lock taken between the two commands.
apt_wait=(-o "DPkg::Lock::Timeout=$((lock_wait - waited > 30 ? lock_wait - waited : 30))")
"${sudo_cmd[@]}" apt-get "${apt_wait[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
