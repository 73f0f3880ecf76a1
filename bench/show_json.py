#!/usr/bin/env python3
"""`zendro-cli show --json` of records of 1,000 and 10,000 shots, started in turn
RUNS times each; prints the median times and their ratio, which should stay near
the ratio of the shot counts.

usage: bench/show_json.py [BUILD_DIR] [RUNS]   (defaults: build 9)
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    cli = os.path.abspath(os.path.join(build, "zendro-cli"))
    writer = os.path.abspath(os.path.join(build, "bench", "zendro-bench-record"))
    sizes = (1000, 10000)
    times = {size: [] for size in sizes}
    with tempfile.TemporaryDirectory() as work:
        files = {}
        for size in sizes:
            files[size] = os.path.join(work, f"shots-{size}.hit")
            subprocess.run([writer, files[size], str(size)], check=True)
        for _ in range(runs):
            for size in sizes:
                began = time.perf_counter()
                subprocess.run([cli, "show", "--json", files[size]], check=True,
                               stdout=subprocess.DEVNULL)
                times[size].append(time.perf_counter() - began)
    for size in sizes:
        print(f"{size:6} shots: {statistics.median(times[size]) * 1e3:9.1f} ms (median of {runs})")
    print(f"ratio: {statistics.median(times[10000]) / statistics.median(times[1000]):.1f}")


if __name__ == "__main__":
    main()
