#!/usr/bin/env python3
"""Prints the table of benchmarks beside their peers, from one run's outputs.

  report_table.py RESULTS_DIR
RESULTS_DIR holds rtf_bench.json and selection_bench.json (Google Benchmark
--benchmark_out), readers.txt, large.txt and windows.txt
(bench/process/whole_process.py) and callgrind.txt (scripts/bench.sh).
"""
import json
import os
import sys


def load_gbench(path):
    with open(path) as f:
        return {b["name"]: b for b in json.load(f)["benchmarks"] if b.get("run_type", "iteration") == "iteration"}


def load_figures(path):
    figures = {}
    with open(path) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                key, value = line.split()
                figures[key] = float(value)
    return figures


def ms(bench):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[bench["time_unit"]]
    return bench["cpu_time"] * scale


def main():
    results = sys.argv[1]
    reader = load_gbench(os.path.join(results, "rtf_bench.json"))
    selection = load_gbench(os.path.join(results, "selection_bench.json"))
    readers = load_figures(os.path.join(results, "readers.txt"))
    windows = load_figures(os.path.join(results, "windows.txt"))
    large = load_figures(os.path.join(results, "large.txt"))
    counts = load_figures(os.path.join(results, "callgrind.txt"))
    rows = []

    def row(what, ours, peer, ratio, target, met):
        rows.append((what, ours, peer, ratio, target, "met" if met else "not met"))

    for name, bench_name in (("store", "BM_ReadStore"), ("corpus", "BM_ReadCorpus")):
        ours = reader[bench_name]["bytes_per_second"] / 1e6
        per_byte = counts[f"{name}.instructions"] / counts[f"{name}.bytes"]
        unrtf = readers[f"{name}.unrtf.mb_per_s"]
        pandoc = readers[f"{name}.pandoc.mb_per_s"]
        dump = readers[f"{name}.rtfdump.mb_per_s"]
        files, mb = int(readers[f"{name}.files"]), readers[f"{name}.megabytes"]
        pandoc_files = int(readers[f"{name}.pandoc.files"])
        pandoc_failed = int(readers[f"{name}.pandoc.failed"])
        target, met = ("≥ 250 MB/s", ours >= 250) if name == "store" else \
            ("≥ 20× unrtf and ≥ 200 MB/s", ours >= 20 * unrtf and ours >= 200)
        row(f"1. reader alone, {name} ({files} files, {mb:.1f} MB), one core",
            f"{ours:.0f} MB/s, {per_byte:.1f} instructions a byte (callgrind) "
            f"(whole `rtfdump` processes, one a file: {dump:.1f} MB/s)",
            f"`unrtf --text` {unrtf:.2f} MB/s; `pandoc -f rtf -t plain` {pandoc:.3f} MB/s "
            f"({pandoc_files} of the files, {pandoc_failed} failed or over 60 s); whole processes",
            f"{ours / unrtf:.0f}× unrtf, {ours / pandoc:.0f}× pandoc", target, met)

    dump, unrtf = large["large.rtfdump.mb_per_s"], large["large.unrtf.mb_per_s"]
    row(f"1a. `rtfdump` as a process on a {large['large.megabytes']:.0f} MB document (the largest stored "
        "document's body repeated), one core",
        f"{dump:.0f} MB/s", f"`unrtf --text` {unrtf:.1f} MB/s", f"{dump / unrtf:.1f}× unrtf",
        "≥ 200 MB/s and ≥ 20× unrtf", dump >= 200 and dump >= 20 * unrtf)

    select = ms(selection["BM_SelectLargestDocument"])
    html = ms(selection["BM_SetHtmlOfLargestDocument"])
    doc = int(selection["BM_SelectLargestDocument"].get("document", 0))
    row(f"2. selecting the largest document (DOC_{doc}): extract, write, read, build, lay out at 698 px",
        f"{select:.2f} ms", f"`setHtml` of its HTML + same layout: {html:.2f} ms",
        f"{select / html:.2f}", "≤ 1.00", select <= html)

    a, b = windows["startup.program.first_paint_s"], windows["startup.bare.first_paint_s"]
    row("3. start-up to the main window's first paint, catalogue loaded (Xvfb)",
        f"{a * 1e3:.0f} ms", f"bare Qt window, tree + text view: {b * 1e3:.0f} ms",
        f"{windows['startup.ratio']:.2f}", "≤ 1.30", windows["startup.ratio"] <= 1.30)

    a, b = windows["walk.program.walk_s"], windows["walk.bare.walk_s"]
    nodes = int(windows["walk.program.walk_nodes"])
    row(f"4. Down through all {nodes} nodes, each document extracted, loaded, painted",
        f"{a * 1e3:.0f} ms ({a * 1e3 / nodes:.1f} ms a node)",
        f"same walk, setHtml per document: {b * 1e3:.0f} ms",
        f"{windows['walk.ratio']:.2f}", "≤ 1.00", windows["walk.ratio"] <= 1.00)

    a, b = windows["walk.program.rss_after_walk_kb"] / 1024, windows["walk.bare.rss_after_walk_kb"] / 1024
    row("5. resident memory after visiting every node once",
        f"{a:.1f} MB", f"bare Qt window after the same walk: {b:.1f} MB",
        f"+{a - b:.1f} MB", "≤ peer + 25 MB", a - b <= 25)

    print("| what | ours | peer, same run | ratio | target | |")
    print("|---|---|---|---|---|---|")
    for r in rows:
        print("| " + " | ".join(r) + " |")


if __name__ == "__main__":
    main()
