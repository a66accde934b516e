#!/usr/bin/env bash
# Frame times of the game drawing a crowd battle on software OpenGL (Mesa's llvmpipe under Xvfb):
# for every army size and quality level, a fresh data folder, `--battle crowd N --frame-times F`,
# and one line of results. Usage:
#   bench/frame_times.sh [--game PATH] [--frames F] [--sizes "200 400 1000"] [--qualities "0 1 2"]
# LP_NUM_THREADS is passed through (llvmpipe's rasteriser threads; unset: one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/app/game/brawlwood"
frames=300
sizes="200 400 1000"
qualities="0 1 2"
while [ $# -gt 0 ]; do
  case "$1" in
    --game) game="$2"; shift 2 ;;
    --frames) frames="$2"; shift 2 ;;
    --sizes) sizes="$2"; shift 2 ;;
    --qualities) qualities="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
[ -x "$game" ] || { echo "no game at $game (build it, or pass --game)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is needed (Debian package xvfb)" >&2; exit 2; }

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
scratch="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
sleep 1

echo "# $(date -u +%FT%TZ) LP_NUM_THREADS=${LP_NUM_THREADS:-unset} load=$(cut -d' ' -f1-3 /proc/loadavg) frames=$frames"
echo "per_side quality frames mean_ms p50_ms p95_ms p99_ms max_ms rss_mb hwm_mb"
for n in $sizes; do
  for q in $qualities; do
    data="$scratch/$n-$q"
    mkdir -p "$data"
    out="$scratch/out-$n-$q.txt"
    DISPLAY="$display" "$game" --data-dir "$data" --language en --seed 1 --quality "$q" \
      --battle crowd "$n" --frame-times "$frames" >"$out" 2>&1 || true
    line="$(grep '^frame-times ' "$out" | tail -1 || true)"
    if [ -z "$line" ]; then
      echo "$n $q failed (see below)"; tail -5 "$out"; continue
    fi
    memory="$(grep '^memory ' "$out" | sed -E 's/.*rss_kb=([0-9-]+) hwm_kb=([0-9-]+)/\1 \2/' || true)"
    echo "$n $q $(echo "$line" | sed -E 's/^frame-times //; s/[a-z0-9_]+=//g') $(echo "${memory:-0 0}" | awk '{printf "%.0f %.0f", $1 / 1024, $2 / 1024}')"
  done
done
