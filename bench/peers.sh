#!/usr/bin/env bash
# Times our readers side by side with the peer parsers of ../shared/peers on the generated benchmark
# data and prints, per input, a table with the ratios to the best peer and the targets.
#
#   bench/peers.sh
#
# Builds build/bench-release, generates the data once into build/bench-data and runs every reader
# three times under /usr/bin/time -v (medians of wall time and peak RSS).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shared=$(cd "$root/../shared" && pwd)
build=$root/build/bench-release
data=$root/build/bench-data
runs=3

[[ -x /usr/bin/time ]] || sudo apt-get install -y time

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVO_GUI=OFF -DZELVO_TESTS=OFF \
  -DZELVO_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target zelvo_read --parallel "$(nproc)" >/dev/null

if [[ ! -f $data/.complete ]]; then
  python3 "$shared/bench-data/gen_data.py" --out "$data" >/dev/null
  touch "$data/.complete"
fi

# Prints the JSON line of our reader over one file, in the shape of the peers' lines.
time_ours() {
  local kind=$1 file=$2 log out
  for ((r = 0; r < runs; r++)); do
    log=$(mktemp)
    out=$(/usr/bin/time -v "$build/bench/zelvo_read" "$kind" "$file" 2>"$log")
    printf '%s %s %s\n' \
      "$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$log" |
        awk -F: '{ s = $NF; if (NF > 1) s += 60 * $(NF-1); if (NF > 2) s += 3600 * $(NF-2); print s }')" \
      "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$log")" "$out"
    rm -f "$log"
  done | python3 -c '
import json, statistics, sys
rows = [l.split(" ", 2) for l in sys.stdin.read().splitlines()]
print(json.dumps({"tool": "zelvo", "wall_s": round(statistics.median(float(r[0]) for r in rows), 3),
                  "rss_mb": round(statistics.median(int(r[1]) / 1024 for r in rows), 1),
                  "entries": json.loads(rows[-1][2])["entries"]}))'
}

# Prints the table of one input: our line first, then the peers' lines, on stdin.
report() {
  python3 -c "$(cat <<'PY'
import json, sys
label, wall_target, rss_target, reference = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
rows = [json.loads(l) for l in sys.stdin.read().splitlines() if l.startswith("{")]
ours, peers = rows[0], rows[1:]
ok = [p for p in peers if p["entries"] is not None and p["wall_s"] is not None]
ref = min(ok, key=lambda p: p["wall_s"]) if reference == "fastest" else next(p for p in ok if p["tool"] == reference)
lean = min(ok, key=lambda p: p["rss_mb"])
print(f"\n== {label}")
print(f"{'tool':<24}{'wall s':>9}{'RSS MB':>9}{'entries':>10}{'wall/ref':>10}{'RSS/ref':>9}")
for r in rows:
    failed = "" if r in ok or r is ours else "  (failed)"
    wall = r["wall_s"] if r["wall_s"] is not None else float("nan")
    rss = r["rss_mb"] if r["rss_mb"] is not None else float("nan")
    print(f"{r['tool']:<24}{wall:>9.3f}{rss:>9.1f}{str(r['entries']):>10}"
          f"{wall / ref['wall_s']:>10.3f}{rss / ref['rss_mb']:>9.3f}{failed}")
wall_ratio = ours["wall_s"] / ref["wall_s"]
print(f"reference: {ref['tool']}; lowest-RSS peer: {lean['tool']} (ours/it {ours['rss_mb'] / lean['rss_mb']:.3f})")
verdict = lambda met: "met" if met else "MISSED"
print(f"target wall <= {wall_target:g} x reference: {wall_ratio:.3f} {verdict(wall_ratio <= wall_target)}")
if rss_target:
    rss_ratio = ours["rss_mb"] / ref["rss_mb"]
    print(f"target RSS  <= {rss_target:g} x reference: {rss_ratio:.3f} {verdict(rss_ratio <= rss_target)}")
PY
)" "$@"
}

# Times one input and prints its table: KIND FILE LABEL WALL_TARGET RSS_TARGET(0: none) REFERENCE.
compare() {
  local kind=$1 file=$data/$2
  { time_ours "$kind" "$file"; bash "$shared/peers/run.sh" "$kind" "$file" "$runs"; } |
    report "$3" "$4" "$5" "$6"
}

# Every xmltv peer reads the whole document, so the fastest of them is the RSS reference too.
compare m3u playlist_300000.m3u "M3U playlist_300000.m3u -> snapshot" 0.25 0.5 fastest
compare xmltv guide_2000ch_7d.xml "XMLTV guide_2000ch_7d.xml" 0.25 0.25 fastest
compare xmltv guide_2000ch_7d.xml.gz "XMLTV guide_2000ch_7d.xml.gz" 0.25 0.25 fastest
compare xtream xtream/get_vod_streams.json "Xtream get_vod_streams.json -> movie records" 0.5 0 JSON.parse
