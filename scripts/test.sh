#!/usr/bin/env bash
# The test command; .ci/run calls it and nothing else. Installs what is
# missing, then:
#   1. checks the formatting of every .cpp/.h (scripts/check-format.sh)
#   2. checks that no window's header is included outside the seam
#      (scripts/check-includes.sh)
#   3. builds into build/ with warnings as errors and runs every test
#   4. builds into build-san/ with AddressSanitizer and
#      UndefinedBehaviorSanitizer and runs every test again
# Every step runs even when an earlier one failed (a failed build skips its
# tests); the summary at the end lists them and the exit status is non-zero
# when any failed.
#
# Usage: scripts/test.sh [--quick]
#   --quick  leaves out step 4, for a faster local run; CI runs everything.
# Environment: BUILD_DIR (default build/), SAN_BUILD_DIR (default
# $BUILD_DIR-san), JOBS (parallel build and test jobs, default all cores).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
quick=0
for arg in "$@"; do
  case "$arg" in
  --quick) quick=1 ;;
  -h | --help)
    sed -n '2,/^set -uo/p' "$0" | sed '$d; s/^# \{0,1\}//'
    exit 0
    ;;
  *)
    echo "test.sh: unknown option $arg (try --help)" >&2
    exit 2
    ;;
  esac
done
build="${BUILD_DIR:-$root/build}"
sanbuild="${SAN_BUILD_DIR:-$build-san}"
jobs="${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"

summary=()
failed=0
# step NAME COMMAND...: runs it, times it, records the result.
step() {
  local name="$1" start rc
  shift
  echo "==> $name"
  start=$(date +%s)
  "$@"
  rc=$?
  local took=$(($(date +%s) - start))
  if [ "$rc" -eq 0 ]; then
    summary+=("ok      $name (${took}s)")
  else
    summary+=("FAILED  $name (${took}s)")
    failed=1
  fi
  return "$rc"
}
skipped() {
  summary+=("skipped $1 ($2)")
}
tests() {
  (cd "$1" && ctest --output-on-failure -j"$jobs" --timeout 600)
}

"$root/scripts/deps.sh" || exit 1

step "format check" "$root/scripts/check-format.sh"
step "window include check" "$root/scripts/check-includes.sh"
if step "build ($build)" env BUILD_DIR="$build" "$root/scripts/build.sh"; then
  step "tests" tests "$build"
else
  skipped "tests" "the build failed"
fi
if [ "$quick" -eq 1 ]; then
  skipped "sanitized build and tests" "--quick"
elif step "sanitized build ($sanbuild)" env BUILD_DIR="$sanbuild" SANITIZE=1 "$root/scripts/build.sh"; then
  step "sanitized tests" tests "$sanbuild"
else
  skipped "sanitized tests" "the build failed"
fi

echo
echo "Summary:"
printf '  %s\n' "${summary[@]}"
exit "$failed"
