#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR). Warnings are errors here.
# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (the test command uses build-san/ for that); JOBS limits parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
sanitize=OFF
if [ "${SANITIZE:-0}" = 1 ]; then sanitize=ON; fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DKESTROVA_WERROR=ON -DKESTROVA_SANITIZE="$sanitize" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"
