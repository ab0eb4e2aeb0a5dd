#!/usr/bin/env python3
"""The whole `tqtool resave` process next to its floor, `cp -r` of the same folder, on the largest data set.

    bench/tqtool_resave_vs_cp.py [RUNS]     (default 9; needs a build: build/default/bin/tqtool, make_demo)

Runs the two in turn RUNS times after one warm-up each, reads each finished process's own accounting
(wait4: user and system CPU, peak resident memory) and its wall time, and prints the medians and the
median of the pairwise ratios. The floor copies without flushing anything to the disk; a resave flushes
every new file, its journal and the folder, which its wall time shows beside its CPU time.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.path.join(ROOT, "build", "default", "bin")


def run(argv):
    """(wall s, cpu s, peak MiB) of one process."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 9
    tqtool, make_demo = os.path.join(BIN, "tqtool"), os.path.join(BIN, "make_demo")
    for tool in (tqtool, make_demo):
        if not os.access(tool, os.X_OK):
            sys.exit(f"{tool} is missing: build first")
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "set")
        subprocess.run([make_demo, "--largest", data], check=True, stdout=subprocess.DEVNULL)
        copy = os.path.join(work, "copy")
        resave, cp = [], []
        for i in range(runs + 1):
            r = run([tqtool, "resave", data])
            shutil.rmtree(copy, ignore_errors=True)
            c = run(["cp", "-r", data, copy])
            if i > 0:
                resave.append(r)
                cp.append(c)
    print(f"largest data set, {runs} paired runs, medians")
    for k, name in enumerate(["wall s", "cpu s", "peak MiB"]):
        a = statistics.median(x[k] for x in resave)
        b = statistics.median(x[k] for x in cp)
        ratio = statistics.median(x[k] / y[k] for x, y in zip(resave, cp) if y[k] > 0)
        print(f"{name:9} tqtool resave {a:8.3f}   cp -r {b:8.3f}   ratio {ratio:5.1f}x")


if __name__ == "__main__":
    main()
