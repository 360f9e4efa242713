#!/usr/bin/env bash
# Checks that every .cpp and .h file git knows of (tracked, or new and not
# ignored) is formatted as .clang-format asks. With --fix, formats them in
# place instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

fix=0
if [ "${1:-}" = "--fix" ]; then fix=1; fi

if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else # an unpacked source tarball
  mapfile -t files < <(find src tests tools bench -name '*.cpp' -o -name '*.h' | sort)
fi
# A tracked file deleted in the work tree is not ours to check.
present=()
for f in "${files[@]}"; do [ -f "$f" ] && present+=("$f"); done

if [ "$fix" -eq 1 ]; then
  clang-format -i "${present[@]}"
  exit 0
fi

bad=()
for f in "${present[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: not formatted as .clang-format asks ($(clang-format --version)):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  echo "Fix with: scripts/check-format.sh --fix (or clang-format -i on the files above)" >&2
  exit 1
fi
echo "check-format: ${#present[@]} files formatted"
