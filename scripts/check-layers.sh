#!/usr/bin/env bash
# Checks the layering of the engine's and the game's folders from their #include lines: a folder
# includes only itself and folders below it in the order declared here; the engine never includes
# the game, the content or the executables, and the game never includes the content or the
# executables. It also refuses static function slots used as seams between the game's parts (a
# higher layer offers a service to the World instead). Lists every offending line and exits 1;
# exits 0 when all is in order.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# Lowest first. A folder's subfolders (render/gl, gui/imgui, ...) are part of it.
engine_order=(math serialization core animation physics audio render platform input ui gui)
game_order=(catalogue core localization persistence battle deployment modes control shell headquarters publisher)

# Includes that still go up the game's order, each "file -> header"; the list may only shrink.
game_known=()

status=0
report() {
  echo "check-layers: $1" >&2
  status=1
}

cd "$root"
include_re='^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"'

# check_tree TREE "FORBIDDEN TOP FOLDERS" ORDER...
check_tree() {
  local tree="$1" forbidden="$2"
  shift 2
  local -a order=("$@")
  local -A rank=()
  local i
  for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
  local -A known=()
  if [ "$tree" = game ]; then
    for i in "${game_known[@]}"; do known[$i]=1; done
  fi

  local dir folder
  for dir in "$tree"/*/; do
    folder="$(basename "$dir")"
    [ -n "${rank[$folder]+set}" ] || report "$tree/$folder is not in the declared order; add it to scripts/check-layers.sh"
  done

  local hit file target where from to top
  while IFS= read -r hit; do
    [[ "$hit" =~ $include_re ]] || continue
    file="${BASH_REMATCH[1]}"
    target="${BASH_REMATCH[3]}"
    where="$file:${BASH_REMATCH[2]}: $target"
    top="${target%%/*}"
    if [[ " $forbidden " == *" $top "* ]]; then
      report "$where: $tree/ never includes $top/"
      continue
    fi
    [ "$top" = "$tree" ] || continue  # a lower tree's header, or a library's own
    from="${file#"$tree"/}"
    [[ "$from" == */* ]] || continue  # a file at the tree's top wires the folders together
    from="${from%%/*}"
    to="${target#"$tree"/}"
    to="${to%%/*}"
    [ "$from" = "$to" ] && continue
    [ -n "${rank[$from]+set}" ] || continue  # reported above
    if [ -z "${rank[$to]+set}" ]; then
      report "$where: $tree/$to is not in the declared order"
    elif [ "${rank[$to]}" -gt "${rank[$from]}" ] && [ -z "${known["$file -> $target"]+set}" ]; then
      report "$where: $tree/$from is below $tree/$to and must not include it"
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$tree" --include='*.h' --include='*.cpp' --include='*.hpp' --include='*.inl' || true)
}

check_tree engine "game content app" "${engine_order[@]}"
check_tree game "content app" "${game_order[@]}"

# A known exception that is gone must leave the list, so the list only ever shrinks.
for entry in "${game_known[@]}"; do
  file="${entry%% -> *}"
  target="${entry#* -> }"
  grep -qF "#include \"$target\"" "$file" 2>/dev/null || report "\"$entry\" no longer holds; take it off the list in scripts/check-layers.sh"
done

while IFS= read -r hit; do
  report "$hit: a static function slot as a seam; provide a service to the World instead"
done < <(grep -rnE 'static[[:space:]]+(inline[[:space:]]+)?std::function' game content app --include='*.h' --include='*.cpp' || true)

if [ "$status" -eq 0 ]; then
  echo "check-layers: engine folders in order (${engine_order[*]}); game folders in order (${game_order[*]}), ${#game_known[@]} known exceptions"
fi
exit "$status"
