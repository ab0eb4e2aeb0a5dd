#!/usr/bin/env python3
"""Whole `tqtool` resave processes next to their floor, `cp -r` of the same folder.

    bench/tqtool_resave_vs_cp.py [RUNS]     (default 9; needs a build: build/default/bin/tqtool, make_demo)

Two comparisons, on the largest data set (`make_demo --largest`) and on the largest slot
(`make_demo --largest-slot`):
    tqtool resave --no-backup FOLDER  next to   cp -r FOLDER COPY
    tqtool savegame resave FOLDER 1   next to   cp -r FOLDER COPY
Each pair runs in turn RUNS times after one warm-up; each finished process's own accounting (wait4: user and
system CPU, peak resident memory) and its wall time are read, and the medians and the median of the pairwise
ratios are printed. Each copy overwrites the files of the copy before it. The data set is resaved without backups, so that the folder stays the one `cp -r` copies
(with them the first run leaves a FILE.bak of every file, which doubles the copy). The floor copies without flushing anything to the disk; a resave flushes every new file,
its journal and the folder, which its wall time shows beside its CPU time.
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
        sys.exit(f"{' '.join(argv)} failed")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def compare(title, command, data, copy, runs):
    # The copy goes over the one the run before made, as the same command run again does: `cp -r DATA COPY`
    # with COPY there copies into COPY/DATA, so two untimed copies make the folder it then overwrites.
    shutil.rmtree(copy, ignore_errors=True)
    for _ in range(2):
        subprocess.run(["cp", "-r", data, copy], check=True)
    resave, cp = [], []
    for i in range(runs + 1):
        r = run(command)
        c = run(["cp", "-r", data, copy])
        if i > 0:
            resave.append(r)
            cp.append(c)
    print(f"{title}, {runs} paired runs, medians")
    for k, name in enumerate(["wall s", "cpu s", "peak MiB"]):
        a = statistics.median(x[k] for x in resave)
        b = statistics.median(x[k] for x in cp)
        ratio = statistics.median(x[k] / y[k] for x, y in zip(resave, cp) if y[k] > 0)
        print(f"  {name:9} tqtool {a:8.3f}   cp -r {b:8.3f}   ratio {ratio:5.1f}x")


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 9
    tqtool, make_demo = os.path.join(BIN, "tqtool"), os.path.join(BIN, "make_demo")
    for tool in (tqtool, make_demo):
        if not os.access(tool, os.X_OK):
            sys.exit(f"{tool} is missing: build first")
    with tempfile.TemporaryDirectory() as work:
        data, slot = os.path.join(work, "set"), os.path.join(work, "slot")
        subprocess.run([make_demo, "--largest", data], check=True, stdout=subprocess.DEVNULL)
        subprocess.run([make_demo, "--largest-slot", slot], check=True, stdout=subprocess.DEVNULL)
        compare("tqtool resave, largest data set", [tqtool, "resave", "--no-backup", data], data, os.path.join(work, "copy"), runs)
        compare("tqtool savegame resave, largest slot", [tqtool, "savegame", "resave", slot, "1"], slot,
                os.path.join(work, "slotcopy"), runs)


if __name__ == "__main__":
    main()
