#!/usr/bin/env bash
# Checks the game's static libraries, given lowest layer first, from their symbol tables: no library
# uses a symbol that only a library above it defines. (Static libraries link even with such a call
# while the library above is linked in as well, so the linker alone does not keep the layers.)
# Lists every offending symbol and exits 1; exits 0 when all is in order.
set -euo pipefail
nm_tool="${NM:-nm}"
[ $# -gt 0 ] || { echo "usage: $0 LIBRARY... (lowest layer first)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

libs=("$@")
for i in "${!libs[@]}"; do
  # -P: "name type ..." per symbol; U is needed from elsewhere, weak references (w, v) are not.
  "$nm_tool" -P -g "${libs[$i]}" |
    awk -v def="$work/$i.def" -v use="$work/$i.use" '
      NF >= 2 && length($2) == 1 { if ($2 == "U") print $1 > use; else if ($2 != "w" && $2 != "v") print $1 > def }'
  touch "$work/$i.def" "$work/$i.use"
  sort -u -o "$work/$i.def" "$work/$i.def"
  sort -u -o "$work/$i.use" "$work/$i.use"
done

: >"$work/below"
: >"$work/report"
for i in "${!libs[@]}"; do
  sort -u -o "$work/below" "$work/below" "$work/$i.def"
  # What the library needs beyond itself and the layers below it ...
  comm -23 "$work/$i.use" "$work/below" >"$work/missing"
  # ... and finds only in a layer above it (the rest comes from the engine or the system).
  for ((j = i + 1; j < ${#libs[@]}; j++)); do
    comm -12 "$work/missing" "$work/$j.def" | while IFS= read -r symbol; do
      echo "check-layer-links: $(basename "${libs[$i]}") uses $(printf '%s\n' "$symbol" | c++filt), which only $(basename "${libs[$j]}") above it defines"
    done >>"$work/report"
    comm -23 "$work/missing" "$work/$j.def" >"$work/rest"
    mv "$work/rest" "$work/missing"
  done
done
if [ -s "$work/report" ]; then
  cat "$work/report" >&2
  exit 1
fi
echo "check-layer-links: ${#libs[@]} game libraries, none uses a symbol from a layer above it"
