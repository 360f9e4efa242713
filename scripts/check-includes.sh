#!/usr/bin/env bash
# Windows reach each other only through the seam, src/app/windows.cpp. A
# header that declares a window (a class deriving from platform::SingleWindow,
# directly or through another window class) may be included only by its own
# .cpp, by the seam, and by tests/ and bench/. Any other file under src/ that
# includes one fails here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seam="src/app/windows.cpp"

# "Name<TAB>path" for every class in src/ headers with its base clause, one
# declaration per line even when clang-format broke it over several.
declarations() {
  local h
  find src -name '*.h' | sort | while read -r h; do
    tr '\n' ' ' <"$h" |
      grep -oE '(class|struct)[[:space:]]+[A-Za-z_][A-Za-z_0-9]*[[:space:]]*(final[[:space:]]*)?:[^:;{][^;{]*\{' |
      sed -E "s/^(class|struct)[[:space:]]+([A-Za-z_0-9]+)[^:]*:(.*)\{$/\2\t$(printf '%s' "$h" | sed 's/[\/&]/\\&/g')\t\3/" || true
  done
}

# Window classes: start from SingleWindow and follow derivation until no new
# class turns up.
mapfile -t decls < <(declarations)
bases="SingleWindow"
declare -A windowHeader=() # header path -> window class names
while :; do
  grew=0
  for d in "${decls[@]}"; do
    IFS=$'\t' read -r name path baseclause <<<"$d"
    [ "$path" = "src/platform/singlewindow.h" ] && continue
    case " $bases " in *" $name "*) continue ;; esac
    if printf '%s' "$baseclause" | grep -qE "(^|[^A-Za-z_0-9])($(echo "$bases" | tr ' ' '|'))[[:space:]]*(<|,|$|[[:space:]])"; then
      bases="$bases $name"
      windowHeader[$path]="${windowHeader[$path]:+${windowHeader[$path]}, }$name"
      grew=1
    fi
  done
  [ "$grew" -eq 0 ] && break
done

if [ ${#windowHeader[@]} -eq 0 ]; then
  echo "check-includes: found no window headers under src/; is the pattern out of date?" >&2
  exit 1
fi

# Resolves a quoted include as the compiler does here: next to the including
# file first, then from src/.
resolve() {
  local from="$1" inc="$2" p
  p="$(dirname "$from")/$inc"
  if [ -f "$p" ]; then realpath --relative-to=. -m "$p"; return; fi
  p="src/$inc"
  if [ -f "$p" ]; then realpath --relative-to=. -m "$p"; return; fi
  printf '%s\n' "$inc"
}

failures=0
while read -r f; do
  [ "$f" = "$seam" ] && continue
  while IFS=: read -r lineno text; do
    inc="$(printf '%s' "$text" | sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/')"
    target="$(resolve "$f" "$inc")"
    [ -n "${windowHeader[$target]:-}" ] || continue
    [ "$f" = "${target%.h}.cpp" ] && continue
    echo "$f:$lineno: includes $target (window ${windowHeader[$target]}): reach it through src/app/windows.h; only ${target%.h}.cpp, $seam, tests/ and bench/ may include it"
    failures=$((failures + 1))
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$f" || true)
done < <(find src -name '*.cpp' -o -name '*.h' | sort)

if [ "$failures" -gt 0 ]; then
  echo "check-includes: $failures include(s) of a window header outside the seam" >&2
  exit 1
fi
echo "check-includes: ${#windowHeader[@]} window headers, included only where allowed"
