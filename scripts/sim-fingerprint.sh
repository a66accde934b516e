#!/usr/bin/env bash
# Prints the simulator's JSON for a fixed set of seeded battles, wall time taken out, so two builds can
# be compared byte for byte: `diff <(scripts/sim-fingerprint.sh old/brawlwood-sim) <(scripts/sim-fingerprint.sh new/brawlwood-sim)`.
# Campaign missions 1, 5, 12 and 20 on their real maps, random missions at progress 31, and missions
# fought by a 60-unit army. Arguments after the simulator's path go to every run (e.g. --threads 4).
set -euo pipefail
sim="${1:?usage: sim-fingerprint.sh PATH/TO/brawlwood-sim [OPTIONS...]}"
shift
extra=("$@")
army60="$(for i in $(seq 0 59); do printf '%d.%d,' $((i % 35)) $(((i * 7 + 3) % 35)); done)"
army60="${army60%,}"
run() { "$sim" --json "${extra[@]}" "$@" | sed -E 's/"wall_s":[0-9.]+/"wall_s":_/'; }
for mission in 1 5 12 20; do run --mission "$mission" --army starter --real-maps --runs 2 --seed 101; done
run --random --progress 31 --army starter --runs 3 --seed 202
run --mission 12 --army "$army60" --runs 1 --seed 303
run --mission 20 --army "$army60" --real-maps --runs 1 --seed 404
