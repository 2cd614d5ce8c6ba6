#!/usr/bin/env bash
# A first start with an empty home folder makes the user data folder, writes
# the default settings and installs the career circuits.
set -euo pipefail
game="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config"
unset XDG_DOCUMENTS_DIR
cd /
output=$(timeout 60 "$game" 2>&1 || true)
saveloc="$home/Documents/Korvanta"
for folder in Settings Save Tracks; do
  [ -d "$saveloc/$folder" ] || { echo "missing $saveloc/$folder"; exit 1; }
done
grep -q '^language=en' "$saveloc/Settings/Settings.ini" || { echo "no default settings"; exit 1; }
grep -q "Settings.ini doesn't exist. Writing new one. (1)" <<<"$output" || { echo "no first-run notice: $output"; exit 1; }
echo "first start ok"
