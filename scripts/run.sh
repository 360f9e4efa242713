#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrova.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
# The program alone: the test programs are built by scripts/test.sh.
"$root/scripts/build.sh" kestrova
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Kestrova is a desktop program; start it under a virtual display with:" >&2
  echo "  xvfb-run -a -s '-screen 0 1920x1080x24' $0" >&2
  exit 1
fi
exec "${BUILD_DIR:-$root/build}/kestrova" "$@"
