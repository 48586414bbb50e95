"""Starts a program on the X display in DISPLAY and follows what its windows
put on the screen, through the X DAMAGE extension: every drawing of each
top-level window, as the X server reports it, timed from the program's start.

Each window gets its damage as it is created (as a child of the root, before
the window manager frames it), so even its first drawing is seen. The first
window to be mapped is the main window. The watch ends when a second window
maps (the program's help window, say), or, with --quiet MS, once the main
window has drawn and then drawn nothing for MS milliseconds; then the program
is stopped. With --frames DIR each drawing of the main window is also kept as
DIR/frame-NNN.ppm, read with the server grabbed so that the program cannot
draw while it is read.

Prints one line per fact, times in milliseconds from the program's start:
  drawn <ms> [frame file]        a drawing of the main window
  mapped <ms> <window title>     a window mapped; the first is the main window
  final <ms>                     the main window's last drawing seen
Exits non-zero, saying why, when the program ends first or nothing happens
within the time allowed.

Usage: framewatch.py [--frames DIR] [--quiet MS] [--timeout S] -- PROGRAM [ARGS...]
"""

import argparse
import os
import signal
import subprocess
import sys
import time

from Xlib import X, display as xdisplay
from Xlib.ext import damage


def die(message):
    print(f"framewatch: {message}", file=sys.stderr, flush=True)
    sys.exit(1)


class Watch:
    def __init__(self, connection, frames):
        self.connection = connection
        self.frames = frames
        self.root = connection.screen().root
        self.watched = set()
        self.main = None
        self.drawings = []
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
            return self.mapped(window)
        return None

    def mapped(self, window):
        """Returns the title of a window other than the main one that mapped."""
        if not self.owned(window):
            return None
        title = self.title(window)
        print(f"mapped {self.now():.1f} {title}", flush=True)
        if self.main is None:
            self.main = window
        elif window.id != self.main.id:
            return title
        return None

    def owned(self, window):
        """Whether the program made the window, not the window manager."""
        pid = window.get_full_property(self.connection.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
        return pid is not None and list(pid.value) == [self.pid]

    def title(self, window):
        name = window.get_full_text_property(self.connection.intern_atom("_NET_WM_NAME"))
        return name or window.get_wm_name() or ""

    def keep_frame(self, window):
        geometry = window.get_geometry()
        pixels = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data
        rgb = bytearray(geometry.width * geometry.height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
        path = os.path.join(self.frames, f"frame-{len(self.drawings):03d}.ppm")
        with open(path, "wb") as file:
            file.write(b"P6\n%d %d\n255\n" % (geometry.width, geometry.height))
            file.write(rgb)
        return path

    def handle(self, event):
        """Returns the title of a window other than the main one that mapped."""
        if event.type == X.CreateNotify and event.parent == self.root and not event.override:
            return self.follow(event.window)
        if event.type == X.MapNotify and event.window.id in self.watched:
            return self.mapped(event.window)
        return None

    def drawn(self):
        when = self.now()
        frame = f" {self.keep_frame(self.main)}" if self.frames else ""
        self.drawings.append(when)
        print(f"drawn {when:.1f}{frame}", flush=True)


def watch(arguments):
    connection = xdisplay.Display()
    if not connection.has_extension("DAMAGE"):
        die("the X server has no DAMAGE extension")
    connection.damage_query_version()
    damage_event = connection.extension_event.DamageNotify
    session = Watch(connection, arguments.frames)
    session.root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()

    session.started = time.monotonic()
    program = subprocess.Popen(arguments.program)
    session.pid = program.pid
    deadline = time.monotonic() + arguments.timeout
    try:
        while True:
            if program.poll() is not None:
                die(f"{arguments.program[0]} ended with status {program.returncode} while watched")
            if time.monotonic() > deadline:
                die(f"nothing ended the watch within {arguments.timeout} s")
            quiet = arguments.quiet and session.drawings and session.now() - session.drawings[-1] > arguments.quiet
            if quiet:
                break
            if not connection.pending_events():
                time.sleep(0.001)
                continue
            # Everything the server has said so far, then one look at the
            # window: drawings reported together are one frame. Frames are
            # read with the server grabbed, from before the events are read
            # to after the window is, so that the picture is the one those
            # events left. What the main window draws after another window
            # mapped does not count.
            if arguments.frames:
                connection.grab_server()
                connection.sync()
            try:
                drawn, other = False, None
                while connection.pending_events() and other is None:
                    event = connection.next_event()
                    if event.type == damage_event:
                        drawn = drawn or (session.main is not None and event.drawable.id == session.main.id)
                    else:
                        other = session.handle(event)
                if drawn and other is None:
                    session.drawn()
            finally:
                if arguments.frames:
                    connection.ungrab_server()
                    connection.flush()
            if other is not None:
                break
    finally:
        program.send_signal(signal.SIGTERM)
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    if not session.drawings:
        die("the main window never drew")
    print(f"final {session.drawings[-1]:.1f}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--frames", help="keep each drawing of the main window as a PPM file here")
    parser.add_argument("--quiet", type=float, help="end once the main window drew nothing for this many ms")
    parser.add_argument("--timeout", type=float, default=60, help="seconds before the watch gives up")
    parser.add_argument("program", nargs="+")
    watch(parser.parse_args())


if __name__ == "__main__":
    main()
