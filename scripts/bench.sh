#!/usr/bin/env bash
# Builds the benchmarks in Release, runs each once beside its peer, and
# prints the table of figures, ratios and targets (docs/benchmarks.md).
# Usage: scripts/bench.sh [RESULTS_DIR]   (default build/bench/results)
# Set KORDALEN_BENCH_CPU to pin the one-core rows to another processor.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/setup-deps.sh bench

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORDALEN_BENCH=ON -DKORDALEN_TESTS=OFF
cmake --build "$build" --target kordalen rtfdump rtf_bench rtf_read_files selection_bench \
  first_paint_probe bare_window html_of_store

results=${1:-$build/results}
mkdir -p "$results"
cpu=${KORDALEN_BENCH_CPU:-1}
shared=$(cd "$root/.." && pwd)/shared
export QT_QPA_PLATFORM=offscreen
rtfdump=$(find "$build" -name rtfdump -type f -perm -u+x | head -1)

echo "== 1. the reader in process, and whole processes beside unrtf and pandoc" >&2
taskset -c "$cpu" "$build/bench/rtf/rtf_bench" --benchmark_filter='BM_Read' \
  --benchmark_out="$results/rtf_bench.json" --benchmark_out_format=json >&2
python3 bench/process/whole_process.py readers --rtfdump "$rtfdump" --pin "$cpu" \
  --set store=content/store --set corpus="$shared/rtf-corpus" > "$results/readers.txt"
# Instructions a byte inside the reader: a figure the machine's load leaves alone.
for set in store=content/store corpus="$shared/rtf-corpus"; do
  name=${set%%=*}
  valgrind --tool=callgrind --callgrind-out-file="$results/callgrind.$name" --toggle-collect='platform::rtf::ReadRtf*' \
    "$build/bench/rtf/rtf_read_files" "${set#*=}" > "$results/read_files.$name.txt" 2>/dev/null
  echo "$name.bytes $(sed -n 's/^bytes //p' "$results/read_files.$name.txt")"
  echo "$name.instructions $(callgrind_annotate "$results/callgrind.$name" | sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' | tr -d ,)"
done > "$results/callgrind.txt"

echo "== 1a. rtfdump as a process on a 40 MB document beside unrtf" >&2
mkdir -p "$results/large"
python3 bench/process/whole_process.py large --source "$(ls -S content/store/DOC_*.rtf | head -1)" \
  --out "$results/large/large.rtf" >&2
python3 bench/process/whole_process.py readers --rtfdump "$rtfdump" --pin "$cpu" --set large="$results/large" \
  --tools rtfdump,unrtf --rounds 5 > "$results/large.txt"

echo "== 2. selecting the largest document beside setHtml" >&2
taskset -c "$cpu" "$build/bench/rtf/selection_bench" --benchmark_min_time=1 \
  --benchmark_out="$results/selection_bench.json" --benchmark_out_format=json >&2

echo "== 3-5. start-up, the walk and memory beside a bare Qt window, under Xvfb" >&2
"$build/bench/process/html_of_store" content/store "$results/html"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x900x24" python3 bench/process/whole_process.py windows \
  --program "$build/shell/kordalen" --bare "$build/bench/process/bare_window" \
  --probe "$build/bench/process/libfirst_paint_probe.so" \
  --catalogue content/catalogue.txt --html "$results/html" --pin "$cpu" > "$results/windows.txt"

echo "Benchmarks of $(date -u +%Y-%m-%d), $(nproc) cores; each row measured beside its peer in this run."
python3 bench/report_table.py "$results"
