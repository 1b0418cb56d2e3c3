#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs, and only those missing.
# Usage: scripts/deps.sh build|test
set -euo pipefail

build_pkgs=(cmake make ninja-build lld clang g++ pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins libxcb1-dev libpcre2-dev
            libgl-dev fonts-dejavu-core fonts-urw-base35 fonts-symbola dpkg-dev
            qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
            python3) # configuring the tests runs checks written in Python
test_pkgs=(xvfb openbox xdotool x11-utils xclip imagemagick faketime util-linux procps
           lintian appstream desktop-file-utils libclang-rt-14-dev
           x11-xkb-utils fonts-lohit-deva fonts-tlwg-garuda-ttf libthai0
           dbus at-spi2-core python3-pyatspi qt6ct
           locales libc-l10n fonts-wqy-microhei
           python3-fuse fuse3) # the slow volume of the end-to-end test

want=("${build_pkgs[@]}")
[ "${1:-build}" = test ] && want+=("${test_pkgs[@]}")

missing=()
for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q "${missing[@]}"
