#!/usr/bin/env bash
# Pools the figures of several season_bench runs (one output file each,
# usually one a seed): every line printed as "name=value (a of b)" is summed
# over the files, a and b apart, and printed again as the pooled value, over
# all the seasons and by blocks of BLOCK seasons (5 by default) in the order
# each run played them, so that a figure's drift over the years shows.
#
#   bench/pool_seasons.sh [--block N] FILE...
#   for s in 1 2 3; do season_bench 20 --seed $s >/tmp/s$s.txt & done; wait
#   bench/pool_seasons.sh /tmp/s*.txt
set -euo pipefail
block=5
if [ "${1:-}" = "--block" ]; then
  block=$2
  shift 2
fi
[ $# -gt 0 ] || {
  echo "usage: pool_seasons.sh [--block N] FILE..." >&2
  exit 2
}
awk -v block="$block" '
  FNR == 1 { season = 0 }
  /^season=/ { ++season }
  match($0, /^[a-z_.0-9]+(\[[^]]*\])?=[-0-9.]+ \([0-9]+ of [0-9]+\)$/) {
    name = substr($0, 1, index($0, "=") - 1)
    n = split($0, f, /[( )]/)
    a = f[n - 3]; b = f[n - 1]
    if (name ~ /^all_seasons\./) {
      key = name
    } else {
      first = int((season - 1) / block) * block + 1
      key = sprintf("%s[seasons %02d-%02d]", name, first, first + block - 1)
    }
    if (!(key in sumA)) order[++keys] = key
    sumA[key] += a; sumB[key] += b
  }
  END {
    for (k = 1; k <= keys; ++k) {
      key = order[k]
      pct = key ~ /_pct/
      value = sumB[key] > 0 ? (pct ? 100 : 1) * sumA[key] / sumB[key] : 0
      printf(pct ? "%s=%.1f (%d of %d)\n" : "%s=%.2f (%d of %d)\n", key, value, sumA[key], sumB[key])
    }
  }' "$@" | sort -s -t= -k1,1
