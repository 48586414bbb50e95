#!/usr/bin/python3
"""A screen reader's view of the settings program, through AT-SPI.

Run inside a private session bus (dbus-run-session) on the test's X display:
starts the accessibility bus, then the program with Qt's AT-SPI bridge on,
lists the board picture's circles, presses "Base Address", reads the
address jumpers, toggles A5, reads the address box, Tabs through the
popup until the focus lands on a jumper, and Tabs twice on the main window,
onto its first two circles. Prints one fact a line, for the test to check; exits non-zero, saying why, when a step cannot be done.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


class Failure(Exception):
    pass


def pump(seconds):
    """Lets AT-SPI deliver events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, condition, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        pump(0.1)
    raise Failure("timed out waiting for " + what)


def children(node):
    try:
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except GLib.Error:
        return []


def find(node, role, name):
    """The first node under `node` with this role name and name, depth first."""
    for child in children(node):
        if child is None:
            continue
        try:
            if child.get_role_name() == role and child.get_name() == name:
                return child
        except GLib.Error:
            continue
        found = find(child, role, name)
        if found:
            return found
    return None


def window(app, title):
    """The program's top-level window with this title, whatever its role."""
    for child in children(fresh(app)):
        try:
            if child and child.get_name() == title:
                return child
        except GLib.Error:
            pass
    return None


def application(pid):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        try:
            if app and app.get_process_id() == pid:
                return app
        except GLib.Error:
            pass
    return None


def dump(node, depth=0, limit=4):
    """The tree under `node`, for the report of a failed step."""
    for child in children(node):
        try:
            print("tree %s%s | %s" % ("  " * depth, child.get_role_name(), child.get_name()))
        except GLib.Error:
            continue
        if depth + 1 < limit:
            dump(child, depth + 1, limit)


def fresh(node):
    node.clear_cache()
    return node


def checked(node):
    return fresh(node).get_state_set().contains(Atspi.StateType.CHECKED)


def do(node, action):
    names = [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
    if action not in names:
        raise Failure("%s offers %s, not %s" % (node.get_name(), names, action))
    Atspi.Action.do_action(node, names.index(action))


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout


def main(program):
    # The accessibility bus first: Qt's bridge looks for it as the program starts.
    subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                    "--method", "org.a11y.Bus.GetAddress"], check=True, capture_output=True)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    settings = subprocess.Popen([program], env=environment)
    focus = []

    def heard(event):
        try:
            if event.detail1 == 1:
                focus.append((event.source.get_role_name(), event.source.get_name()))
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(heard)
    listener.register("object:state-changed:focused")
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(settings.pid))
        # The help window comes by itself soon after the start and takes the focus.
        wait_for("the help window", lambda: window(app, "Instructions for Settings utility"))
        board = wait_for("the board picture", lambda: find(fresh(app), "image", "QK-7720 board"))
        for circle in children(fresh(board)):
            print("circle %s | %s | %s" % (circle.get_role_name(), circle.get_name(), circle.get_description()))

        base = find(board, "push button", "Base Address")
        if not base:
            raise Failure("no Base Address button on the board picture")
        do(base, "Press")
        popup = wait_for("the Base Address popup", lambda: window(app, "Base Address"))
        print("window %s | %s" % (popup.get_role_name(), popup.get_name()))
        print("pressed %d" % checked(base))
        jumpers = {}
        for line in range(5, 10):
            name = "A%d" % line
            jumpers[name] = wait_for("jumper " + name, lambda n=name: find(fresh(popup), "check box", n))
            print("jumper %s %d" % (name, checked(jumpers[name])))

        box = find(popup, "text", "Base address (hex)")
        if not box:
            raise Failure("no address box in the popup")
        do(jumpers["A5"], "Toggle")
        def address():
            return Atspi.Text.get_text(fresh(box), 0, -1)

        wait_for("the new address", lambda: address() != "300", timeout=10)
        print("address %s" % address())
        print("jumper A5 %d" % checked(jumpers["A5"]))

        popup_id = xdotool("search", "--name", "^Base Address$").split()[0]
        xdotool("windowactivate", "--sync", popup_id)
        for _ in range(4):
            focus.clear()
            xdotool("key", "--clearmodifiers", "Tab")
            wait_for("the focus to move", lambda: focus[-1] if focus else None, timeout=5)
            pump(0.3)
            if focus[-1][0] == "check box":
                break
        print("focus %s | %s" % focus[-1])

        # Back on the main window, Tab walks the circles, Settings first.
        main_id = xdotool("search", "--name", "^Setup$").split()[0]
        xdotool("windowactivate", "--sync", main_id)
        for _ in range(2):
            focus.clear()
            xdotool("key", "--clearmodifiers", "Tab")
            wait_for("the focus on a circle",
                     lambda: focus[-1] if focus and focus[-1][0] == "push button" else None, timeout=5)
            print("circle focus %s | %s" % focus[-1])
        return 0
    except Failure as failure:
        print("failed: %s" % failure)
        app = application(settings.pid)
        if app:
            dump(fresh(app))
        return 1
    finally:
        listener.deregister("object:state-changed:focused")
        settings.terminate()
        try:
            settings.wait(10)
        except subprocess.TimeoutExpired:
            settings.kill()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
