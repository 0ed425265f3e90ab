#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

# qt6-base-dev: the desktop GUI back end; xvfb and xauth: a display for its
# tests; fonts-dejavu-core: readable labels in the screenshots;
# libncurses-dev: corvane complete --interactive; tmux: its test.
packages=(g++ make cmake libgtest-dev libgmock-dev libpugixml-dev libbenchmark-dev
  qt6-base-dev xvfb xauth fonts-dejavu-core libncurses-dev tmux)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
