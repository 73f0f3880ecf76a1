#!/usr/bin/env python3
"""Start-up of the program against a bare Qt program (a QMainWindow with a QMdiArea).

The program and two baselines are started in turn, offscreen, RUNS times each:
"bare" shows the window and its area only; "menus" adds the program's Japanese
menu titles and a status text, the least any program with Japanese menus pays
(its first text loads a Japanese font). The program opens the real
60-arrow round named on its command line and ends right after the first paint of
the round's target (only under ZENDRO_EXIT_AFTER_FIRST_PAINT, which this script
sets); the baselines end after the first paint of their area. Prints the
median time to that paint (process start to exit), the processor time it took
(steadier than the wall clock on a busy machine) and the median peak resident
memory of each, as /usr/bin/time reports them for the program itself, and the
program's ratios to each baseline. bench/instructions.py counts the instructions
of the same starts, which stay the same from run to run.

usage: bench/startup.py [BUILD_DIR] [RUNS]   (defaults: build 20)
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TIME = "/usr/bin/time"  # GNU time, for the program's own processor time and memory


def start(argv, env):
    """Runs argv to its end under /usr/bin/time, as a first start: with no settings
    kept; returns (seconds, processor seconds, peak resident kilobytes) of the
    program itself.

    The memory is the program's own: a child started by this script directly would
    carry the interpreter's peak over into its own, as the kernel keeps the larger
    of the two across exec, while time is a small program. What the program writes
    to standard error (the offscreen platform's notices) is shown only when it fails."""
    shutil.rmtree(env["XDG_CONFIG_HOME"], ignore_errors=True)
    with tempfile.NamedTemporaryFile() as usage, tempfile.TemporaryFile() as errors:
        timed = [TIME, "--quiet", "-o", usage.name, "-f", "%U %S %M"] + argv
        began = time.perf_counter()
        status = subprocess.run(timed, env=env, stderr=errors).returncode
        elapsed = time.perf_counter() - began
        if status != 0:
            errors.seek(0)
            sys.stderr.write(errors.read().decode(errors="replace"))
            sys.exit(f"{argv[0]} failed with status {status}")
        user, system, peak = usage.read().split()[-3:]
    return elapsed, float(user) + float(system), int(peak)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    program = os.path.abspath(os.path.join(build, "zendro"))
    bare = os.path.abspath(os.path.join(build, "bench", "zendro-bare-mdi"))
    writer = os.path.abspath(os.path.join(build, "bench", "zendro-bench-record"))
    with tempfile.TemporaryDirectory() as work:
        record = os.path.join(work, "portsmouth-40cm.hit")
        subprocess.run([writer, record], check=True)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(work, "config"),
                   ZENDRO_EXIT_AFTER_FIRST_PAINT="1")
        # One start of each first, so that both find the libraries in the page cache.
        commands = {"zendro": [program, record], "bare": [bare], "menus": [bare, "--menus"]}
        for command in commands.values():
            start(command, env)
        results = {name: [] for name in commands}
        for _ in range(runs):
            for name, command in commands.items():
                results[name].append(start(command, env))

    def median(name, field):
        return statistics.median(run[field] for run in results[name])

    print(f"{'':8}{'first paint ms':>16}{'processor ms':>14}{'peak RSS MB':>14}"
          f"   (medians of {runs})")
    for name in results:
        print(f"{name:8}{median(name, 0) * 1e3:16.1f}{median(name, 1) * 1e3:14.1f}"
              f"{median(name, 2) / 1024:14.1f}")
    for baseline in ("bare", "menus"):
        print(f"{'÷' + baseline:8}" +
              "".join(f"{median('zendro', f) / median(baseline, f):{w}.2f}"
                      for f, w in ((0, 16), (1, 14), (2, 14))))


if __name__ == "__main__":
    main()
