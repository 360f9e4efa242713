#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when
# any is missing. Both the run and the test command call this.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
  # the window-manager hint Qt has no call for (a window in front of the program)
  libxcb1-dev
  # Qt Multimedia's GStreamer backend crashes without these; they also decode
  # WAV, MP3 (mpg123), Ogg Vorbis and FLAC, which the sound-server test plays
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # the clock draws "Arial"; Liberation Sans is its metric twin
  fonts-liberation fontconfig
  # custom background pictures in WebP, TIFF and the other formats Qt reads
  qt6-image-formats-plugins
  xvfb xauth
  # the test that counts plays on a sound server of its own (parec records it)
  pulseaudio pulseaudio-utils
  # the test command's format check; Debian 12 ships clang-format 14, the
  # version the tree is formatted with
  clang-format
  # the print test reads the printed pages back with pdftotext
  poppler-utils
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
