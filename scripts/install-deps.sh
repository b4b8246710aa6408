#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Zelvo needs.
# Safe to run again: packages already present are left as they are.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config clang-format python3
  lld  # LLVM's linker (ld.lld), for the test programs and benchmarks
  # Qt 6: core, network, concurrent, Quick and the QML modules the screens use
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-shadertools-dev qt6-svg-dev qt6-5compat-dev libqt6opengl6-dev
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qtquick-particles
  qml6-module-qt5compat-graphicaleffects qml6-module-qttest
  # libraries
  qcoro-qt6-dev libsqlite3-dev libsimdjson-dev zlib1g-dev libicu-dev
  qtkeychain-qt6-dev libmpv-dev libcurl4-openssl-dev
  # voice search: Qt Multimedia for the microphone, pocketsphinx with its US-English model
  qt6-multimedia-dev libpocketsphinx-dev pocketsphinx-en-us
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev ffmpeg espeak-ng xvfb xauth x11-utils libx11-dev fonts-dejavu-core
  desktop-file-utils appstream  # validators of the installed desktop entry and metadata
  # pictures of screens under Xvfb through Mesa's OpenGL
  libgl1-mesa-dri libegl1 libegl-mesa0 libglx-mesa0
  clang-14 libclang-rt-14-dev libfuzzer-14-dev  # fuzz targets of the readers (tests/fuzz)
  # a private Secret Service for the secure-storage tests (qtkeychain loads libsecret at run time)
  dbus gnome-keyring libsecret-1-0
  at-spi2-core  # the accessibility bus, for the tests of what assistive technology is told
  # a window manager for the runner's desktop tests under Xvfb
  openbox
  # the runner's Windows layer, built with mingw-w64 and tested under wine (tests/win32)
  mingw-w64 wine wine64 googletest
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
