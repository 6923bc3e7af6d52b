#!/usr/bin/env bash
# Checks the layering of src/ against the libraries the build makes of it.
#   checklayers.sh LAYERS_MANIFEST SRC_DIR
# The manifest (written by tests/CMakeLists.txt) has a line per target:
#   target|source folder|sources (;-separated)|linked libraries (;-separated)
# Fails when a source of src/ is in no target's source list (moc would never see it), when the
# links go round in a circle, or when a file includes a header of a target that its own target
# does not build on (an include going up a layer, or sideways to a layer it does not link).
set -euo pipefail
manifest=$1
src=$(cd "$2" && pwd)

declare -A owner  # file, relative to src/ -> its target
declare -A links  # target -> the targets of ours it links, space-separated
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

while IFS='|' read -r target folder sources linked; do
  [ -n "$target" ] || continue
  IFS=';' read -r -a files <<<"$sources"
  for file in "${files[@]}"; do
    case $file in /*) path=$file ;; *) path=$folder/$file ;; esac
    path=$(realpath -m "$path")
    case $path in "$src"/*) ;; *) continue ;; esac  # resources, generated files
    relative=${path#"$src"/}
    if [ -n "${owner[$relative]:-}" ] && [ "${owner[$relative]}" != "$target" ]; then
      fail "src/$relative is in both ${owner[$relative]} and $target"
    fi
    owner[$relative]=$target
  done
  links[$target]=""
  IFS=';' read -r -a libraries <<<"$linked"
  for library in "${libraries[@]}"; do
    grep -q "^$library|" "$manifest" && links[$target]+=" $library"
  done
done <"$manifest"

# The targets a target builds on: its links, followed down.
below() {
  local -A seen=()
  local queue=(${links[$1]}) next
  while [ ${#queue[@]} -gt 0 ]; do
    next=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "${seen[$next]:-}" ] && continue
    seen[$next]=1
    queue+=(${links[$next]:-})
  done
  echo "${!seen[@]}"
}

declare -A closure
for target in "${!links[@]}"; do
  closure[$target]=" $(below "$target") "
  case ${closure[$target]} in *" $target "*) fail "$target links back to itself through ${links[$target]}" ;; esac
done

while IFS= read -r path; do
  relative=${path#"$src"/}
  case $relative in pch*.h) continue ;; esac  # the precompiled headers
  [ -n "${owner[$relative]:-}" ] || fail "src/$relative is in no library's source list"
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)

for relative in "${!owner[@]}"; do
  target=${owner[$relative]}
  while IFS= read -r included; do
    # "x/y.h" from src/, or a name beside the including file
    [ -n "${owner[$included]:-}" ] || included=$(dirname "$relative")/$included
    other=${owner[$included]:-}
    [ -n "$other" ] || continue  # not ours (tests, generated files)
    [ "$other" = "$target" ] && continue
    case ${closure[$target]} in *" $other "*) continue ;; esac
    fail "src/$relative ($target) includes $included of $other, which $target does not build on"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$src/$relative")
done

if [ $failures -gt 0 ]; then
  echo "$failures layering faults"
  exit 1
fi
echo "${#owner[@]} sources in ${#links[@]} targets, every include within its layer or below"
