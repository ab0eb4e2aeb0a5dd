#!/usr/bin/env python3
"""`tqtool dump` next to its floor, a plain Python script that only decodes the same kind (decode_floor.py), as
whole processes on the largest data set. The two run in turn, pair by pair, after one warm-up; each process's
output is read from a pipe and thrown away. Prints per kind and for the four together the medians of wall and
CPU time, the peak resident memory of tqtool, and the median of the pairwise ratios.

Usage: bench/dump_vs_python.py [--runs N] [--python PYTHON] TQTOOL FOLDER
(FOLDER made by: build/default/bin/make_demo --largest FOLDER)
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

KINDS = ("players", "teams", "managers", "histories")
HERE = os.path.dirname(os.path.abspath(__file__))


def peak_mib(command):
    """Peak resident memory of one run, as GNU time reports it (a forked child's own figure starts at ours)."""
    result = subprocess.run(["/usr/bin/time", "-f", "%M"] + command, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True, check=True)
    return int(result.stderr.split()[-1]) / 1024


def run(command):
    """Wall seconds and CPU seconds of one process; its output is read and dropped."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.PIPE)
    while child.stdout.read(1 << 16):
        pass
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    child.stdout.close()
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit("failed: " + " ".join(command))
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--python", default="/usr/bin/python3")
    parser.add_argument("tqtool")
    parser.add_argument("folder")
    args = parser.parse_args()

    rows = {kind: [] for kind in KINDS}
    peaks = {}
    for round_ in range(args.runs + 1):
        for kind in KINDS:
            a = run([args.tqtool, "dump", args.folder, kind]) + (peak_mib([args.tqtool, "dump", args.folder, kind])
                                                                 if round_ == 0 else 0,)
            b = run([args.python, os.path.join(HERE, "decode_floor.py"), args.folder, kind])
            if round_ == 0:  # the first round warms the caches and measures the peak
                peaks[kind] = a[2]
            else:
                rows[kind].append((a[:2] + (peaks[kind],), b))

    print("%-10s %12s %12s %10s %12s %10s %10s" % ("kind", "tqtool wall", "python wall", "wall ratio",
                                                     "tqtool cpu", "cpu ratio", "peak MiB"))

    def line(name, pairs):
        print("%-10s %10.1fms %10.1fms %10.3f %10.1fms %10.3f %10.1f" % (
            name, 1e3 * statistics.median(a[0] for a, _ in pairs), 1e3 * statistics.median(b[0] for _, b in pairs),
            statistics.median(a[0] / b[0] for a, b in pairs), 1e3 * statistics.median(a[1] for a, _ in pairs),
            statistics.median(a[1] / b[1] for a, b in pairs), max(a[2] for a, _ in pairs)))

    for kind in KINDS:
        line(kind, rows[kind])
    together = []
    for i in range(args.runs):
        pairs = [rows[kind][i] for kind in KINDS]
        together.append((tuple(sum(a[j] for a, _ in pairs) for j in range(2)) + (max(a[2] for a, _ in pairs),),
                         tuple(sum(b[j] for _, b in pairs) for j in range(2)) + (0,)))
    line("all four", together)


if __name__ == "__main__":
    main()
