"""Measures the program against its floors and prints one table; run by scripts/bench.

Whole-process start-up and peak memory are measured on a private Xvfb display
with openbox, at Qt's scale factor 1 and again at 2 on a screen twice the
size (the program against the floor at the same scale). Start-up is what the
user sees: framewatch.py follows each window's drawings through the X DAMAGE
extension, and the figure is the time from starting the process to the main
window's last drawing before the help window maps (the floor's, bench/
startupfloor's, last drawing before it stays quiet), and to the help window's
first drawing. The marks the program prints with QK_STARTUP_MARKS=1 stand in
a second table, for comparison. The program and the floor run in turns, and
one row gives the median of each turn's ratio, which leaves out whatever
slowed the machine for both alike (no goal rests on it). Peak memory is
VmHWM from /proc/<pid>/status once the watch has ended. The in-process
figures come from the Google Benchmark binary's JSON output.
"""

import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

import framewatch

DISPLAYS = range(200, 300)
SERVER_TIMEOUT = 20.0
RUN_TIMEOUT = 30.0


def die(message):
    print(f"error: {message}", file=sys.stderr)
    sys.exit(1)


def wait_until(condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.02)
    return False


def display_free(number):
    return not (os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"))


def lock_owner(number):
    try:
        with open(f"/tmp/.X{number}-lock") as lock:
            return int(lock.read().strip() or 0)
    except (OSError, ValueError):
        return 0


def stop(process):
    """Ends one child by its PID: SIGTERM, then SIGKILL."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class XSession:
    """Xvfb on a free display with openbox; both stopped by PID on exit."""

    def __init__(self, scratch, size="1280x1024"):
        self.scratch = scratch
        self.size = size
        self.server = None
        self.manager = None
        self.env = None

    def __enter__(self):
        self.env = self.isolated_environment()
        self.start_server()
        self.start_manager()
        return self

    def __exit__(self, *exc):
        stop(self.manager)
        stop(self.server)

    def isolated_environment(self):
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            path = os.path.join(self.scratch, name.lower())
            os.makedirs(path, mode=0o700, exist_ok=True)
            env[name] = path
        return env

    def start_server(self):
        log = open(os.path.join(self.scratch, "xvfb.log"), "w")
        for number in filter(display_free, DISPLAYS):
            self.server = subprocess.Popen(
                ["Xvfb", f":{number}", "-screen", "0", f"{self.size}x24", "-noreset", "-nolisten", "tcp"],
                stdout=log, stderr=log)
            if wait_until(lambda: self.server.poll() is not None or lock_owner(number) == self.server.pid,
                          SERVER_TIMEOUT) and self.server.poll() is None:
                self.env["DISPLAY"] = f":{number}"
                return
            stop(self.server)
        die(f"could not start Xvfb on a free display in :{DISPLAYS[0]}..:{DISPLAYS[-1]}; "
            f"see {log.name}")

    def start_manager(self):
        ready = os.path.join(self.scratch, "openbox-ready")
        log = open(os.path.join(self.scratch, "openbox.log"), "w")
        self.manager = subprocess.Popen(["openbox", "--sm-disable", "--startup", f"touch '{ready}'"],
                                        env=self.env, stdout=log, stderr=log)
        if not wait_until(lambda: os.path.exists(ready) or self.manager.poll() is not None, SERVER_TIMEOUT) \
                or self.manager.poll() is not None:
            die(f"openbox did not come up on {self.env['DISPLAY']}; see {log.name}")


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    die(f"no VmHWM in /proc/{pid}/status")


# The floor draws its window once or twice within a few milliseconds; this
# long without a drawing, it has drawn its last.
FLOOR_QUIET_MS = 300


def run_once(session, command, scale, floor):
    env = dict(session.env, QK_STARTUP_MARKS="1", QT_SCALE_FACTOR=str(scale))
    memory = {}
    try:
        result = framewatch.watch(command, env=env, quiet=FLOOR_QUIET_MS if floor else None, timeout=RUN_TIMEOUT,
                                  before_stop=lambda pid: memory.update(kib=peak_memory_kib(pid)))
    except framewatch.WatchError as error:
        die(str(error))
    if not floor and result.other_drawn is None:
        die(f"`{' '.join(command)}` showed no help window")
    times = {"main window final": result.final, "peak memory": memory["kib"]}
    if not floor:
        times["help window drawn"] = result.other_drawn
    times.update({f"mark {name}": when for name, when in result.marks.items()})
    return times


def repeat_in_turns(session, program, floor, runs, scale):
    """The program and the floor in turns, so that whatever the machine does
    meanwhile weighs on both alike; their figures, each by name, where every
    run has it (a mark printed after the watch ended is missing from its run)."""
    programs, floors = [], []
    for _ in range(runs):
        floors.append(run_once(session, floor, scale, floor=True))
        programs.append(run_once(session, program, scale, floor=False))

    def by_name(results):
        names = set.intersection(*(set(result) for result in results))
        return {name: [result[name] for result in results] for name in results[0] if name in names}

    return by_name(programs), by_name(floors)


def run_benchmarks(binary):
    result = subprocess.run([binary, "--benchmark_format=json"], capture_output=True, text=True)
    if result.returncode != 0:
        die(f"{binary} failed with status {result.returncode}:\n{result.stderr}")
    units = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    return {entry["name"]: entry["real_time"] * units[entry["time_unit"]]
            for entry in json.loads(result.stdout)["benchmarks"]}


class Table:
    """One row per figure: the program, its floor and their ratio, and where
    measured at scale 2 too, the same three again; the goal holds at both."""

    def __init__(self):
        self.rows = []
        self.missed = 0

    def add(self, what, value, floor, unit, goal=None, limit=None, at_scale_2=None):
        cells = self.figures(value, floor, unit)
        met = limit is None or value <= limit(floor)
        if at_scale_2 is not None:
            cells += self.figures(*at_scale_2, unit)
            met = met and (limit is None or at_scale_2[0] <= limit(at_scale_2[1]))
        else:
            cells += ("", "", "")
        verdict = ""
        if limit is not None:
            self.missed += not met
            verdict = f"{'met' if met else 'MISSED'} ({goal})"
        self.rows.append((what, *cells, verdict))

    def add_ratio(self, what, ratio, at_scale_2):
        """A row of ratios alone, with no goal of its own."""
        self.rows.append((what, "", "", f"{ratio:.2f}x", "", "", f"{at_scale_2:.2f}x", ""))

    @staticmethod
    def figures(value, floor, unit):
        ratio = value / floor if floor else float("nan")
        # Four significant digits: a jumper's paint takes microseconds, start-up a hundred milliseconds.
        return f"{value:.4g} {unit}", f"{floor:.4g} {unit}", f"{ratio:.2f}x"

    def print(self):
        header = ("figure", "program", "floor", "ratio", "program at 2", "floor at 2", "ratio at 2", "goal")
        widths = [max(len(row[i]) for row in self.rows + [header]) for i in range(len(header))]
        for row in [header] + self.rows:
            print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())


def startup_rows(table, runs):
    """runs maps a scale to the program's and the floor's figures at it."""
    def pair(scale, figure, pick, floor_figure="main window final"):
        program, floor = runs[scale]
        return pick(program[figure]), pick(floor[floor_figure])

    for name, pick in (("min", min), ("median", statistics.median)):
        for what, figure, goal, limit in (
                ("main window final", "main window final", "<= 1.1x floor", lambda floor: 1.1 * floor),
                # The help window comes 100 ms after the header is built at
                # the first idle moment; 15 ms more for the build and its paint.
                ("help window drawn", "help window drawn", "<= 1.15x floor + 115 ms",
                 lambda floor: 1.15 * floor + 115)):
            table.add(f"start-up to {what}, {name}", *pair(1, figure, pick), "ms", goal, limit,
                      pair(2, figure, pick))
    # The program and the floor ran in turns: the ratio within each turn
    # leaves out whatever slowed the machine for both alike.
    def median_turn_ratio(scale):
        program, floor = runs[scale]
        return statistics.median(p / f for p, f in zip(program["main window final"], floor["main window final"]))

    table.add_ratio("start-up to main window final, median of each turn's ratio", median_turn_ratio(1),
                    median_turn_ratio(2))
    peak = {scale: pair(scale, "peak memory", lambda kib: max(kib) / 1024, "peak memory") for scale in runs}
    table.add("peak resident memory (VmHWM)", *peak[1], "MiB", "<= 1.15x floor", lambda floor: 1.15 * floor,
              peak[2])


def mark_rows(table, runs):
    """The mark the program and the floor print at their first idle moment,
    medians: where it stands beside the drawings the X server reported."""
    cells = []
    for scale in (1, 2):
        program, floor = runs[scale]
        figure = "mark main-window-painted"
        if figure not in program or figure not in floor:
            die(f"no main-window-painted mark at scale {scale}")
        cells.append((statistics.median(program[figure]), statistics.median(floor[figure])))
    table.add("mark: main window painted, median", *cells[0], "ms", at_scale_2=cells[1])


def benchmark_rows(table, times):
    def figures(*names):
        for name in names:
            if name not in times:
                die(f"the benchmark binary reported no {name}")
        return tuple(times[name] for name in names)

    def row(what, name, floor_name, goal=None, limit=None, suffix_at_scale_2=None):
        at_scale_2 = None
        if suffix_at_scale_2 is not None:
            at_scale_2 = figures(name + suffix_at_scale_2, floor_name + suffix_at_scale_2)
        table.add(what, *figures(name, floor_name), "ms", goal, limit, at_scale_2)

    row("popup, first opening (CM_MOUSEENTER to painted)", "PopupFirstOpening", "BareToolWindowFloor",
        "<= 16.7 ms", lambda floor: 16.7)
    row("popup, later opening", "PopupLaterOpening", "BareToolWindowFloor", "<= 5 ms", lambda floor: 5.0)
    row("main window paint, six circles / picture alone", "MainWindowPaint", "BareScaledDraw")
    row("board image paint / picture alone", "BoardImagePaint", "BareScaledDraw")
    row("loading the description / bare libjpeg decode", "LoadDescription", "BareLibjpegDecode")
    row("parsing the description / bare libjpeg decode", "ParseDescriptionOnly", "BareLibjpegDecode")
    row("rendering the rings' looks / plain loop", "BoardLooks", "BoardLooksPlainLoopFloor",
        "<= 0.5x plain loop", lambda floor: 0.5 * floor, "AtScale2")
    for orientation in range(4):
        row(f"jumper paint, orientation {orientation} / bare copy", f"JumperPaint/orientation:{orientation}",
            "BareJumperSizedCopy")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--picture", required=True)
    parser.add_argument("--benchmarks", required=True)
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    for path in (args.program, args.floor, args.benchmarks, args.picture):
        if not os.path.isfile(path):
            die(f"{path} does not exist")
    if args.runs < 1:
        die("--runs must be at least 1")

    runs = {}
    for scale, size in ((1, "1280x1024"), (2, "2560x2048")):
        with tempfile.TemporaryDirectory(prefix="qk-bench-") as scratch, XSession(scratch, size) as session:
            print(f"==> start-up at scale {scale}, {args.runs} runs each, on {session.env['DISPLAY']}", flush=True)
            runs[scale] = repeat_in_turns(session, [args.program], [args.floor, args.picture], args.runs, scale)
    print("==> in-process benchmarks", flush=True)
    times = run_benchmarks(args.benchmarks)

    table = Table()
    startup_rows(table, runs)
    benchmark_rows(table, times)
    table.print()
    print()
    marks = Table()
    mark_rows(marks, runs)
    marks.print()
    if table.missed:
        print(f"{table.missed} goal(s) missed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
