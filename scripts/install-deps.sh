#!/usr/bin/env bash
# Installs every Debian 12 package the build, the app and the tests need.
#   bash scripts/install-deps.sh --orca   also the screen reader and the desktop that
#                                         scripts/orca-journey.sh listens with
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
PKGS=(
  build-essential cmake ninja-build pkg-config git clang-format clang-tidy
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-declarative-private-dev
  qt6-httpserver-dev qt6-pdf-dev qt6-charts-dev qt6-svg-dev qt6-qpa-plugins
  qtkeychain-qt6-dev qcoro-qt6-dev nlohmann-json3-dev libqrencode-dev
  libssl-dev libsqlite3-dev libgl-dev libbenchmark-dev openssl
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qtqml-workerscript qml6-module-qtquick-pdf
  qml6-module-qtcharts qml6-module-qttest qml6-module-qt-labs-platform
  qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-animation
  qml6-module-qt5compat-graphicaleffects qml6-module-qtqml qml6-module-qtqml-models
  fonts-dejavu-core
  dbus gnome-keyring libsecret-tools
  clang-14 libclang-rt-14-dev lld
)
# Only for scripts/orca-journey.sh: Orca, a virtual X server and the accessibility bus it reads.
ORCA_PKGS=(orca xvfb at-spi2-core python3-pyatspi)
if [ "${1:-}" = "--orca" ]; then PKGS+=("${ORCA_PKGS[@]}"); fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
