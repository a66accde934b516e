#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested.
# As root it uses apt-get; otherwise it prints the command to run and stops.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libspdlog-dev libfmt-dev libssl-dev libcli11-dev
  libbullet-dev
  libsdl2-dev libepoxy-dev libglm-dev libstb-dev libimgui-dev libopenal-dev libgl1-mesa-dri libegl-mesa0
  libfreetype-dev libfontconfig-dev fonts-noto-cjk
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libasan8 libubsan1  # the sanitizer pass of the tests (g++ 12's runtimes)
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Brawlwood Club needs these Debian packages: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
