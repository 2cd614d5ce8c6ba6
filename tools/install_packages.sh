#!/usr/bin/env bash
# The Debian packages the content generators need (the game and its tests need none of these
# beyond what run.sh and test.sh install).
set -euo pipefail
packages=(python3 python3-pil python3-numpy sox vorbis-tools espeak-ng imagemagick iso-codes fonts-dejavu-core fonts-dejavu-extra)
if [ "$(id -u)" -ne 0 ]; then
  echo "Run as root: apt-get install -y ${packages[*]}" >&2
  exit 1
fi
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${packages[@]}"
