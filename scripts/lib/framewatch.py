"""Starts a program on an X display and follows what its windows put on the
screen, through the X DAMAGE extension: every drawing of its windows, as
the X server reports it, timed from the program's start.

Each window gets its damage as it is created (as a child of the root, before
the window manager frames it), so even its first drawing is seen. The first
of the program's windows to be mapped is the main window. The watch ends
when a second window has mapped and drawn (the program's help window, say),
or, with a quiet time, once the main window has drawn and then drawn nothing
for that long; then the program is stopped. Frames of the main window can be
kept as PPM pictures, each read with the server grabbed from before the
events that report the drawing are read until the picture is, so that it is
the picture those events left. Lines the program prints that start with
"startup-mark " are timed as they arrive.

As a command it prints one line per fact, times in milliseconds from the
program's start, and exits non-zero, saying why, when the program ends first
or nothing ends the watch in time:
  mapped <ms> <window title>     a window mapped; the first is the main window
  drawn <ms> [frame file]        a drawing of the main window
  other-drawn <ms>               the second window's first drawing
  mark <ms> <name>               a start-up mark the program printed
  final <ms>                     the main window's last drawing before the second window mapped

Usage: framewatch.py [--frames DIR] [--quiet MS] [--timeout S] -- PROGRAM [ARGS...]
"""

import argparse
import os
import select
import signal
import subprocess
import sys
import time

from Xlib import X, display as xdisplay
from Xlib.ext import damage

MARK = b"startup-mark "


class WatchError(Exception):
    pass


class Result:
    def __init__(self):
        self.mapped = []    # (ms, title), the main window first
        self.drawings = []  # ms of each drawing of the main window, before a second window mapped
        self.frames = []    # the kept picture of each drawing, when frames are kept
        self.other_drawn = None
        self.marks = {}     # name: ms

    @property
    def final(self):
        return self.drawings[-1]


class Watch:
    def __init__(self, connection, frames, result):
        self.connection = connection
        self.frames = frames
        self.result = result
        self.root = connection.screen().root
        self.damage_event = connection.extension_event.DamageNotify
        self.watched = set()
        self.main = None
        self.other = None
        self.started = None
        self.pid = None

    def now(self):
        return (time.monotonic() - self.started) * 1000

    def follow(self, window):
        if window.get_attributes().win_class == X.InputOnly:
            return
        window.change_attributes(event_mask=X.StructureNotifyMask)
        window.damage_create(damage.DamageReportRawRectangles)
        self.watched.add(window.id)
        # Mapped already, while this watch was busy: its map was not seen.
        if window.get_attributes().map_state != X.IsUnmapped:
            self.mapped(window)

    def owned(self, window):
        """Whether the program made the window, not the window manager."""
        pid = window.get_full_property(self.connection.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
        return pid is not None and list(pid.value) == [self.pid]

    def title(self, window):
        name = window.get_full_text_property(self.connection.intern_atom("_NET_WM_NAME"))
        return name or window.get_wm_name() or ""

    def mapped(self, window):
        if self.other is not None or not self.owned(window):
            return
        if self.main is None:
            self.main = window
        elif window.id == self.main.id:
            return
        else:
            self.other = window
        self.result.mapped.append((self.now(), self.title(window)))

    def keep_frame(self):
        geometry = self.main.get_geometry()
        pixels = self.main.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data
        rgb = bytearray(geometry.width * geometry.height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
        path = os.path.join(self.frames, f"frame-{len(self.result.drawings):03d}.ppm")
        with open(path, "wb") as file:
            file.write(b"P6\n%d %d\n255\n" % (geometry.width, geometry.height))
            file.write(rgb)
        return path

    def read_events(self):
        """Reads what the server has said; notes the main window's drawing
        once, as one frame."""
        drawn = False
        while self.connection.pending_events():
            event = self.connection.next_event()
            if event.type == X.CreateNotify and event.parent == self.root and not event.override:
                self.follow(event.window)
            elif event.type == X.MapNotify and event.window.id in self.watched:
                self.mapped(event.window)
            elif event.type == self.damage_event:
                if self.other is not None and event.drawable.id == self.other.id and self.result.other_drawn is None:
                    self.result.other_drawn = self.now()
                drawn = drawn or (self.other is None and self.main is not None and event.drawable.id == self.main.id)
        if drawn:
            when = self.now()
            if self.frames:
                self.result.frames.append(self.keep_frame())
            self.result.drawings.append(when)

    def look(self):
        # Grabbed, the program cannot draw between the events and the picture.
        if not self.frames:
            self.read_events()
            return
        self.connection.grab_server()
        self.connection.sync()
        try:
            self.read_events()
        finally:
            self.connection.ungrab_server()
            self.connection.flush()


def read_marks(program, result, buffer, now):
    data = os.read(program.stdout.fileno(), 4096)
    buffer += data
    while b"\n" in buffer:
        line, buffer = buffer.split(b"\n", 1)
        if line.startswith(MARK):
            result.marks[line[len(MARK):].decode(errors="replace").strip()] = now
    return buffer, bool(data)


def watch(command, env=None, frames=None, quiet=None, timeout=60, before_stop=None):
    """Runs command and returns a Result; before_stop(pid) is called while
    the program still runs, once the watch has ended."""
    display_name = (env or os.environ).get("DISPLAY")
    connection = xdisplay.Display(display_name)
    if not connection.has_extension("DAMAGE"):
        raise WatchError(f"the X server on {display_name} has no DAMAGE extension")
    connection.damage_query_version()
    result = Result()
    session = Watch(connection, frames, result)
    session.root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()

    session.started = time.monotonic()
    program = subprocess.Popen(command, env=env, stdout=subprocess.PIPE)
    session.pid = program.pid
    deadline = session.started + timeout
    buffer, output_open = b"", True
    try:
        while True:
            if program.poll() is not None:
                raise WatchError(f"{command[0]} ended with status {program.returncode} while watched")
            if time.monotonic() > deadline:
                raise WatchError(f"nothing ended the watch of {command[0]} within {timeout} s")
            if session.other is not None and result.other_drawn is not None:
                break
            if quiet and result.drawings and session.now() - result.drawings[-1] > quiet:
                break
            sources = [connection] + ([program.stdout] if output_open else [])
            ready = select.select(sources, [], [], 0.01)[0]
            if program.stdout in ready:
                buffer, output_open = read_marks(program, result, buffer, session.now())
            if connection.pending_events():
                session.look()
        if before_stop:
            before_stop(program.pid)
    finally:
        program.send_signal(signal.SIGTERM)
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
        connection.close()
    if not result.drawings:
        raise WatchError(f"the main window of {command[0]} never drew")
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--frames", help="keep each drawing of the main window as a PPM picture here")
    parser.add_argument("--quiet", type=float, help="end once the main window drew nothing for this many ms")
    parser.add_argument("--timeout", type=float, default=60, help="seconds before the watch gives up")
    parser.add_argument("program", nargs="+")
    arguments = parser.parse_args()
    try:
        result = watch(arguments.program, frames=arguments.frames, quiet=arguments.quiet, timeout=arguments.timeout)
    except WatchError as error:
        print(f"framewatch: {error}", file=sys.stderr, flush=True)
        return 1
    for when, title in result.mapped:
        print(f"mapped {when:.1f} {title}")
    for index, when in enumerate(result.drawings):
        print(f"drawn {when:.1f}" + (f" {result.frames[index]}" if result.frames else ""))
    if result.other_drawn is not None:
        print(f"other-drawn {result.other_drawn:.1f}")
    for name, when in result.marks.items():
        print(f"mark {when:.1f} {name}")
    print(f"final {result.final:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
