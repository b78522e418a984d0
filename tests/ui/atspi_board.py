#!/usr/bin/python3
"""The board as a screen reader reads it, end to end over a real AT-SPI bus.

Run inside a private session bus (dbus-run-session -- atspi_board.py EXECUTABLE): starts
the accessibility bus, an X server of its own (Xvfb, since Qt's AT-SPI bridge comes with
its X11 platform), and the game with accessibility on; starts a game between two players
through the menu button's action, drops three tokens with mouse clicks on the cells that
AT-SPI reports, and then reads the whole board, the cells' names and the moves announced.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = 60.0


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, timeout=TIMEOUT):
    """Pumps the event loop until condition() returns something true; returns it."""
    deadline = time.monotonic() + timeout
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        try:
            result = condition()
        except GLib.Error:
            result = None
        if result:
            return result
        time.sleep(0.02)  # a poll's interval; the deadline alone decides failure
    fail("timed out waiting for " + what)


def bus_has(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as f:
        while not number.endswith(b"\n"):
            chunk = f.read(1)
            if not chunk:
                fail("Xvfb did not start")
            number += chunk
    return xvfb, ":" + number.decode().strip()


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)


def main():
    if len(sys.argv) != 2:
        fail("usage: atspi_board.py EXECUTABLE")
    executable = sys.argv[1]
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        fail("run inside dbus-run-session")

    children = []
    try:
        xvfb, display = start_xvfb()
        children.append(xvfb)
        env = dict(os.environ, DISPLAY=display)
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    env=env)
        children.append(launcher)
        wait_for("the accessibility bus", lambda: bus_has("org.a11y.Bus"))

        announced = []

        def on_description(event):
            if event.source is not None and event.source.getRole() == pyatspi.ROLE_TABLE:
                announced.append(event.source.description)

        pyatspi.Registry.registerEventListener(on_description,
                                               "object:property-change:accessible-description")

        home = tempfile.mkdtemp()
        # The tokens marked with their shapes, which each cell's description tells.
        os.makedirs(os.path.join(home, "TarvoQuinzo4"))
        with open(os.path.join(home, "TarvoQuinzo4", "tarvoquinzo4.conf"), "w") as conf:
            conf.write("[appearance]\nlook=Classico\nshapes=true\n")
        runtime = tempfile.mkdtemp()
        os.chmod(runtime, 0o700)
        game_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        HOME=home, XDG_CONFIG_HOME=home, XDG_RUNTIME_DIR=runtime)
        game = subprocess.Popen([executable], env=game_env)
        children.append(game)

        def the_app():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == game.pid:
                    return app
            return None

        app = wait_for("the game on the accessibility bus", the_app)
        button = wait_for("the menu button",
                          lambda: find(app, pyatspi.ROLE_PUSH_BUTTON,
                                       "Multiplayer sullo stesso PC"))
        board = wait_for("the board", lambda: find(app, pyatspi.ROLE_TABLE, "Griglia di gioco"))
        table = board.queryTable()
        if (table.nRows, table.nColumns) != (10, 10):
            fail("the board is %d x %d" % (table.nRows, table.nColumns))

        button.queryAction().doAction(0)
        wait_for("the menu to go", lambda: not button.getState().contains(pyatspi.STATE_SHOWING))

        def cell(column, row):  # counted from 1, row 1 at the top
            return table.getAccessibleAt(row - 1, column - 1)

        def drop(column, expected):
            x, y, w, h = cell(column, 1).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                           env=env, check=True)
            wait_for('"%s"' % expected, lambda: board.description == expected)

        drop(4, "Rosso nella colonna 4.")
        drop(4, "Giallo nella colonna 4.")
        drop(1, "Rosso nella colonna 1.")

        expected = {(4, 10): "rosso", (4, 9): "giallo", (1, 10): "rosso"}
        for row in range(1, 11):
            for column in range(1, 11):
                name = cell(column, row).name
                want = "Colonna %d, riga %d: %s" % (column, row,
                                                    expected.get((column, row), "vuota"))
                if name != want:
                    fail("cell (%d, %d) reads %r, not %r" % (column, row, name, want))
        # The last move's cell is described by its announcement; the others by their marks.
        marks = {(4, 10): "segnato con una croce", (4, 9): "segnato con un rombo", (5, 10): ""}
        for (column, row), want in marks.items():
            if cell(column, row).description != want:
                fail("cell (%d, %d) is described as %r, not %r"
                     % (column, row, cell(column, row).description, want))
        first = cell(4, 10)
        if first.getRole() != pyatspi.ROLE_TABLE_CELL or first.parent != board:
            fail("the cells are not the board's table cells")

        want = ["Rosso nella colonna 4.", "Giallo nella colonna 4.", "Rosso nella colonna 1."]
        wait_for("the three announcements", lambda: announced == want, timeout=10)
        print("board read over AT-SPI: %d announcements, 100 cells, the shapes' marks"
              % len(announced))

        game.send_signal(signal.SIGTERM)
        if game.wait(timeout=TIMEOUT) != 0:
            fail("the game ended with status %d" % game.returncode)
    finally:
        for child in reversed(children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    child.kill()


if __name__ == "__main__":
    main()
