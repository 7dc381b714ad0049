#!/usr/bin/env python3
"""Whole-process benchmarks, each beside its peer in the same run.

  whole_process.py readers  --rtfdump BIN --set NAME=DIR ... [--rounds N] [--pin CPU]
                            [--tools rtfdump,unrtf,...]
      For each file set: every tool run once per file, as a whole process,
      over the whole set; the tools take turns round by round so that a
      drift of the machine's speed hits them alike. Prints MB/s per tool.
  whole_process.py large --source RTF --out RTF [--megabytes N]
      Writes a document of about N MB (40 by default) made of SOURCE's body
      repeated between its header and its closing brace.
  whole_process.py windows  --program BIN --bare BIN --probe SO --catalogue TXT
                            --html DIR [--runs N] [--pin CPU]
      The program and the bare window, started alternately under the same
      display with the probe preloaded: start-up to first paint, the walk
      over every node, resident memory. Prints medians.
Output: one "key value" line per figure, for scripts/bench.sh.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def pinned(cmd, cpu):
    return (["taskset", "-c", str(cpu)] + cmd) if cpu is not None else cmd


def rtf_files(folder):
    found = []
    for root, _, names in os.walk(folder):
        found += [os.path.join(root, n) for n in names if n.endswith(".rtf")]
    return sorted(found)


READERS = {
    # name: (argument list before the file, per-file time bound in seconds)
    "rtfdump": (None, 60),
    "unrtf": (["unrtf", "--text"], 60),
    "pandoc": (["pandoc", "-f", "rtf", "-t", "plain"], 60),
}


def time_tool_over(cmd_prefix, files, bound, cpu):
    """Seconds to run the tool once per file, and the files it failed on.
    The tools run in a folder of their own: unrtf writes the pictures it
    finds (pict001.wmf, ...) into the current folder."""
    scratch = tempfile.mkdtemp(prefix="kordalen-bench-readers-")
    files = [os.path.abspath(f) for f in files]
    failed = 0
    total = 0.0
    for path in files:
        start = time.perf_counter()
        try:
            done = subprocess.run(pinned(cmd_prefix + [path], cpu), cwd=scratch, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, timeout=bound)
            failed += done.returncode != 0
        except subprocess.TimeoutExpired:
            failed += 1
        total += time.perf_counter() - start
    shutil.rmtree(scratch, ignore_errors=True)
    return total, failed


def readers(args):
    tools = dict(READERS)
    tools["rtfdump"] = ([os.path.abspath(args.rtfdump)], 60)
    if args.tools:
        tools = {name: tools[name] for name in args.tools.split(",")}
    for entry in args.set:
        name, folder = entry.split("=", 1)
        files = rtf_files(folder)
        megabytes = sum(os.path.getsize(f) for f in files) / 1e6
        print(f"{name}.files {len(files)}")
        print(f"{name}.megabytes {megabytes:.3f}")
        # pandoc takes a third of a second to a minute a file: it reads
        # every Nth file of the set (all of a small set), in one round.
        step = max(1, len(files) // args.pandoc_files)
        sample = files[::step]
        sample_mb = sum(os.path.getsize(f) for f in sample) / 1e6
        print(f"{name}.pandoc.files {len(sample)}")
        print(f"{name}.pandoc.megabytes {sample_mb:.3f}")
        seconds = {t: [] for t in tools}
        failures = {t: 0 for t in tools}
        for round_no in range(args.rounds):
            for tool, (prefix, bound) in tools.items():
                # pandoc takes minutes a round: one round of it is enough.
                if tool == "pandoc" and round_no >= args.pandoc_rounds:
                    continue
                spent, failed = time_tool_over(prefix, sample if tool == "pandoc" else files, bound, args.pin)
                seconds[tool].append(spent)
                failures[tool] = max(failures[tool], failed)
                print(f"# {name} round {round_no} {tool} {spent:.2f}s", file=sys.stderr, flush=True)
        for tool in tools:
            median = statistics.median(seconds[tool])
            print(f"{name}.{tool}.seconds {median:.4f}")
            print(f"{name}.{tool}.mb_per_s {(sample_mb if tool == 'pandoc' else megabytes) / median:.4f}")
            print(f"{name}.{tool}.failed {failures[tool]}")
        sys.stdout.flush()


def large(args):
    """The body is what follows the header's tables: from the first \\pard to
    the document's closing brace."""
    with open(args.source, "rb") as f:
        source = f.read()
    start = source.index(b"\\pard")
    end = source.rindex(b"}")
    header, body = source[:start], source[start:end]
    copies = max(1, int(args.megabytes * 1e6) // len(body))
    with open(args.out, "wb") as f:
        f.write(header)
        for _ in range(copies):
            f.write(body)
        f.write(b"}")
    print(f"{args.out}: {copies} copies of the body of {args.source}, {os.path.getsize(args.out) / 1e6:.1f} MB")


def run_window(cmd, mode, probe, cpu, home):
    with tempfile.NamedTemporaryFile("r", suffix=".probe", delete=False) as out:
        path = out.name
    env = dict(os.environ, KORDALEN_PROBE=mode, KORDALEN_PROBE_OUT=path, LD_PRELOAD=probe, HOME=home)
    env["KORDALEN_PROBE_T0"] = repr(time.monotonic())
    subprocess.run(pinned(cmd, cpu), env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
    figures = {}
    with open(path) as f:
        for line in f:
            key, value = line.split()
            figures[key] = float(value)
    os.unlink(path)
    return figures


def windows(args):
    home = tempfile.mkdtemp(prefix="kordalen-bench-home-")
    peers = {"program": [args.program], "bare": [args.bare, args.catalogue, args.html]}
    for mode in ("startup", "walk"):
        runs = {name: [] for name in peers}
        run_window(peers["program"], mode, args.probe, args.pin, home)  # warm-up, not counted
        run_window(peers["bare"], mode, args.probe, args.pin, home)
        for _ in range(args.runs):
            for name, cmd in peers.items():
                runs[name].append(run_window(cmd, mode, args.probe, args.pin, home))
        for name, figures in runs.items():
            for key in sorted(set().union(*figures)):
                values = [f[key] for f in figures if key in f]
                print(f"{mode}.{name}.{key} {statistics.median(values):.6f}")
                if key in ("first_paint_s", "walk_s"):
                    print(f"{mode}.{name}.{key}.min {min(values):.6f}")
                    print(f"{mode}.{name}.{key}.max {max(values):.6f}")
        # Pairwise ratios, run by run, keep a drift of the machine out of them.
        key = "first_paint_s" if mode == "startup" else "walk_s"
        ratios = [a[key] / b[key] for a, b in zip(runs["program"], runs["bare"])]
        print(f"{mode}.ratio {statistics.median(ratios):.4f}")
        sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="what", required=True)
    r = sub.add_parser("readers")
    r.add_argument("--rtfdump", required=True)
    r.add_argument("--set", action="append", required=True)
    r.add_argument("--rounds", type=int, default=3)
    r.add_argument("--pandoc-rounds", type=int, default=1)
    r.add_argument("--pandoc-files", type=int, default=140)
    r.add_argument("--pin", type=int)
    r.add_argument("--tools", help="comma-separated, of rtfdump, unrtf, pandoc (all by default)")
    g = sub.add_parser("large")
    g.add_argument("--source", required=True)
    g.add_argument("--out", required=True)
    g.add_argument("--megabytes", type=float, default=40)
    w = sub.add_parser("windows")
    for flag in ("--program", "--bare", "--probe", "--catalogue", "--html"):
        w.add_argument(flag, required=True)
    w.add_argument("--runs", type=int, default=7)
    w.add_argument("--pin", type=int)
    args = parser.parse_args()
    {"readers": readers, "large": large, "windows": windows}[args.what](args)


if __name__ == "__main__":
    main()
