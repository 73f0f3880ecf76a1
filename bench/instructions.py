#!/usr/bin/env python3
"""Instructions the program takes on its most common paths, counted by callgrind
(the counts are the same on every run, so they hold on a busy machine), each
printed with its goal:

start  the program started offscreen with the real 60-arrow round, to the first
       paint of the round's target, against the bare Qt program with the same
       Japanese menus and status text, to the first paint of its area (the
       programs of bench/startup.py, which measures their time and memory);
open   TDatManager::OpenFile of a group of 20 records of 96 ends of 12 shots,
       handed to the program on its command line (which opens its files
       before the frame is shown, so that no window is activated meanwhile);
json   `zendro-cli show --json` of a record of 10,000 shots, from start to end.

usage: bench/instructions.py [BUILD_DIR]   (default: build)
"""
import os
import shutil
import subprocess
import sys
import tempfile


def instructions(argv, env, work, collect=None):
    """The instructions callgrind counts while argv runs as a first start, with no
    settings kept (only inside the function `collect` when one is named)."""
    shutil.rmtree(env["XDG_CONFIG_HOME"], ignore_errors=True)
    out = os.path.join(work, "callgrind.out")
    command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"]
    if collect:
        command.append(f"--toggle-collect={collect}")
    result = subprocess.run(command + argv, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    if result.returncode != 0:
        sys.stderr.write(result.stderr.decode(errors="replace"))
        sys.exit(f"{argv[0]} failed with status {result.returncode}")
    with open(out) as counts:
        for line in counts:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    sys.exit(f"no instruction count in {out}")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    program = os.path.join(build, "zendro")
    cli = os.path.join(build, "zendro-cli")
    bare = os.path.join(build, "bench", "zendro-bare-mdi")
    writer = os.path.join(build, "bench", "zendro-bench-record")
    with tempfile.TemporaryDirectory() as work:
        round_file = os.path.join(work, "portsmouth-40cm.hit")
        group_file = os.path.join(work, "bench.hgr")
        shots_file = os.path.join(work, "shots-10000.hit")
        for args in ([round_file], [group_file], [shots_file, "10000"]):
            subprocess.run([writer] + args, check=True)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(work, "config"),
                   ZENDRO_EXIT_AFTER_FIRST_PAINT="1")
        start = instructions([program, round_file], env, work)
        menus = instructions([bare, "--menus"], env, work)
        opening = instructions([program, group_file], env, work, "TDatManager::OpenFile*")
        json = instructions([cli, "show", "--json", shots_file], env, work)

    def row(name, count, goal, figure):
        print(f"{name:8}{count / 1e6:12.1f} M   {figure:>8}   goal {goal}")

    row("start", start, "<= 1.35 x menus", f"{start / menus:.2f} x")
    row("menus", menus, "", "")
    row("open", opening, "<= 850 M", "")
    row("json", json, "<= 160 M", "")


if __name__ == "__main__":
    main()
