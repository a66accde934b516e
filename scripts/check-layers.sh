#!/usr/bin/env bash
# Checks the engine's folder layering from its #include lines: a folder includes only itself and
# folders below it in the order declared here, and the engine never includes the game, the content
# or the executables. Lists every offending line and exits 1; exits 0 when all is in order.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# Lowest first. A folder's subfolders (render/gl, gui/imgui, ...) are part of it.
order=(math serialization core animation physics audio render platform input ui gui)

declare -A rank=()
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

status=0
report() {
  echo "check-layers: $1" >&2
  status=1
}

cd "$root"
for dir in engine/*/; do
  folder="$(basename "$dir")"
  [ -n "${rank[$folder]+set}" ] || report "engine/$folder is not in the declared order; add it to scripts/check-layers.sh"
done

# file:line:text of every quoted include under engine/.
include_re='^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"'
while IFS= read -r hit; do
  [[ "$hit" =~ $include_re ]] || continue
  file="${BASH_REMATCH[1]}"
  target="${BASH_REMATCH[3]}"
  where="$file:${BASH_REMATCH[2]}: $target"
  case "$target" in
    game/* | content/* | app/*)
      report "$where: the engine never includes ${target%%/*}/"
      continue
      ;;
    engine/*) ;;
    *) continue ;;  # a library's own header
  esac
  from="${file#engine/}"
  from="${from%%/*}"
  to="${target#engine/}"
  to="${to%%/*}"
  [ "$from" = "$to" ] && continue
  [ -n "${rank[$from]+set}" ] || continue  # reported above
  if [ -z "${rank[$to]+set}" ]; then
    report "$where: engine/$to is not in the declared order"
  elif [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
    report "$where: engine/$from is below engine/$to and must not include it"
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' engine --include='*.h' --include='*.cpp' --include='*.hpp' --include='*.inl' || true)

if [ "$status" -eq 0 ]; then
  echo "check-layers: engine folders in order (${order[*]})"
fi
exit "$status"
