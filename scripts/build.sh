#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR). Warnings are errors here.
# With target names (e.g. kestrova) only those and what they need are built.
# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer (the
# test command does so in build-san/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
sanitize=OFF
if [ "${SANITIZE:-0}" = 1 ]; then sanitize=ON; fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DKESTROVA_WERROR=ON -DKESTROVA_SANITIZE="$sanitize" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
