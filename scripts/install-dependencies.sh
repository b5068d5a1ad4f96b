#!/bin/sh
# Installs the Debian 12 packages needed to build, run and test the program.
set -eu

packages="build-essential cmake ninja-build pkg-config ccache
  juce-modules-source
  libasound2-dev libjack-jackd2-dev libcurl4-openssl-dev
  libfreetype-dev libfontconfig1-dev libx11-dev libxext-dev libxinerama-dev libxtst-dev
  libxrandr-dev libxcursor-dev libxcomposite-dev libgl1-mesa-dev
  libflac-dev libvorbis-dev libogg-dev libsndfile1-dev libpng-dev libjpeg-dev zlib1g-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick lame fonts-dejavu-core
  clang libclang-rt-14-dev"

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
