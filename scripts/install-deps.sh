#!/usr/bin/env bash
# Installs the Debian packages the build and the test rig need; does nothing when all are present.
set -euo pipefail

packages=(
  g++ cmake make libgtest-dev
  clang-14 libclang-rt-14-dev  # the fuzz targets: libFuzzer's runtime comes with the latter
  clang-format-14              # scripts/check-format.sh
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
  wine wine64 xvfb xauth x11-xkb-utils x11-apps xdotool imagemagick locales fonts-ipafont-gothic
  zip unzip
  python3  # draws the player's icon in the Windows build
)

missing=()
for pkg in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Wine takes its ANSI code page (932) and its file-name encoding from a real Japanese locale.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi
