#!/usr/bin/python3
"""The main window on real X screens, as a player meets it.

Usage: window_on_screen.py EXECUTABLE

Each screen is an X server of its own (Xvfb) with a window manager (Openbox) that frames
the windows and keeps a band at the bottom for a panel, so that the screen's available
area is smaller than the screen. On each, the game is started with a settings folder of
its own, and the test reads from the X server what the player sees:

- 1366 x 768 with a 40-pixel panel: the frame of the first window and of a second copy
  inside the available area, the copy not on top of the first; the window resized to
  520 x 540, clicks on the edges of every column drop into that column; closed and
  started again, it opens at the same size and place.
- 2732 x 1536 with QT_SCALE_FACTOR=2 and an 80-pixel panel (40 at that scale): the frame
  inside the available area; resized to 520 x 540 (1040 x 1080 pixels), the clicks again.
- 2732 x 1536 at a scale of 1: resized to 900 x 930, the clicks again.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

TIMEOUT = 30.0
TITLE = "Tarvo Quinzo 4"
GREY = (128, 128, 128)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, timeout=TIMEOUT, seen=None):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)  # a poll's interval; the deadline alone decides failure
    fail("timed out waiting for " + what + (": " + str(seen()) if seen else ""))


class Screen:
    """An X server with Openbox, a band of `panel` pixels kept free at the bottom."""

    def __init__(self, width, height, panel, folder):
        self.width, self.height, self.panel = width, height, panel
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                      "%dx%dx24" % (width, height), "-nolisten", "tcp"],
                                     pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as f:
            while not number.endswith(b"\n"):
                chunk = f.read(1)
                if not chunk:
                    fail("Xvfb did not start")
                number += chunk
        self.name = ":" + number.decode().strip()
        rc = os.path.join(folder, "rc.xml")
        with open(rc, "w") as f:
            f.write('<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc">'
                    "<margins><top>0</top><bottom>%d</bottom><left>0</left><right>0</right>"
                    "</margins></openbox_config>\n" % panel)
        self.env = dict(os.environ, DISPLAY=self.name)
        self.wm = subprocess.Popen(["openbox", "--config-file", rc], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.dpy = display.Display(self.name)
        self.root = self.dpy.screen().root
        self.available = wait_for("the window manager's work area", self.work_area)
        if self.available != (0, 0, width, height - panel):
            fail("work area %s, not the screen less the panel" % (self.available,))

    def work_area(self):
        prop = self.root.get_full_property(self.dpy.intern_atom("_NET_WORKAREA"), X.AnyPropertyType)
        if prop is None or len(prop.value) < 4:
            return None
        area = tuple(prop.value[:4])
        return area if area[3] < self.height else None

    def close(self):
        self.dpy.close()
        for p in (self.wm, self.xvfb):
            p.terminate()
            p.wait()

    def windows_of(self, pid):
        """The game's framed main windows, by the process that made them."""
        prop = self.root.get_full_property(self.dpy.intern_atom("_NET_CLIENT_LIST"),
                                           X.AnyPropertyType)
        found = []
        for wid in (prop.value if prop else []):
            w = self.dpy.create_resource_object("window", wid)
            owner = w.get_full_property(self.dpy.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
            name = w.get_full_property(self.dpy.intern_atom("_NET_WM_NAME"), X.AnyPropertyType)
            if owner and owner.value[0] == pid and name and name.value.decode() == TITLE:
                found.append(w)
        return found

    def client(self, w):
        """The window's client area on the screen: x, y, width, height."""
        g = w.get_geometry()
        at = self.root.translate_coords(w, 0, 0)
        return (at.x, at.y, g.width, g.height)

    def frame(self, w):
        """The client area with the frame that the window manager put round it."""
        x, y, width, height = self.client(w)
        prop = w.get_full_property(self.dpy.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
        left, right, top, bottom = prop.value if prop else (0, 0, 0, 0)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def pixels(self, x, y, width, height):
        data = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data

        def at(px, py):
            i = (py * width + px) * 4
            return (data[i + 2], data[i + 1], data[i])
        return at

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=True)


class Game:
    def __init__(self, screen, executable, config, scale=None):
        self.screen = screen
        self.scale = scale or 1
        env = dict(screen.env, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config)
        env.pop("QT_SCALE_FACTOR", None)
        if scale:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.process = subprocess.Popen([executable], env=env)
        windows = wait_for("the game's window", lambda: screen.windows_of(self.process.pid))
        self.window = windows[0]
        # Mapped, framed and drawn: the board's grey lines are on the screen.
        wait_for("the window drawn", lambda: self.board_lines() is not None)

    def close(self):
        self.process.send_signal(signal.SIGTERM)
        if self.process.wait(timeout=TIMEOUT) != 0:
            fail("the game ended with status %d" % self.process.returncode)

    def board_lines(self):
        """The board's grid as drawn: the pixels where its 11 columns' and rows' lines
        start, on the screen; None while it is not fully drawn."""
        x, y, width, height = self.screen.client(self.window)
        pixel = self.screen.pixels(x, y, width, height)
        # The board's top line, down a pixel column that is not one of its vertical lines.
        row = None
        for middle in (width // 2, width // 2 + 5, width // 2 + 10):
            top = next((py for py in range(height) if pixel(middle, py) == GREY), None)
            if top is None:
                return None
            end = top
            while end < height and pixel(middle, end) == GREY:
                end += 1
            if end - top < 10:
                row = end + 2
                break
        if row is None:
            return None

        def starts(along, length):
            found, grey = [], False
            for p in range(length):
                g = along(p) == GREY
                if g and not grey:
                    found.append(p)
                grey = g
            return found
        columns = starts(lambda p: pixel(p, row), width)
        if not columns:
            return None
        # Down the strip of board left of the menu.
        rows = starts(lambda p: pixel(columns[0] + 4, p), height)
        if len(columns) != 11 or len(rows) < 11:
            return None
        return [x + c for c in columns], [y + r for r in rows[:11]]

    def resize(self, width, height):
        self.screen.xdotool("windowsize", self.window.id, width, height)
        wait_for("the new size", lambda: self.screen.client(self.window)[2:] == (width, height))
        wait_for("the board at the new size", lambda: self.board_lines() is not None)

    def click(self, x, y):
        self.screen.xdotool("mousemove", x, y, "click", 1)

    def two_players(self):
        """Presses "Multiplayer sullo stesso PC" where it is drawn: the layout's button at
        (256, 176) .. (401, 201), at the window's scale and centred like the layout."""
        x, y, width, height = self.screen.client(self.window)
        scale = min(width / 651, height / 673)
        left, top = (width - 651 * scale) / 2, (height - 673 * scale) / 2
        self.click(int(x + left + 328 * scale), int(y + top + 188 * scale))

    def clicks_land_under_the_pointer(self, what):
        """Clicks into every column on its edges, its left line and its last blue pixel in
        turn (at a scale of 2 the nearest pixels that the program can tell), and checks that the tokens land at the foot of the columns clicked, red and
        yellow in turn."""
        self.two_players()
        wait_for("the game view", lambda: self.menu_gone())
        columns, rows = self.board_lines()
        foot = (rows[9] + rows[10]) // 2
        # Qt hands the program the pointer in its own pixels, scale times the screen's: the
        # outermost screen pixels it can tell apart are that far inside the column.
        inset = self.scale - 1
        for c in range(10):
            edge = columns[c] + inset if c % 2 == 0 else columns[c + 1] - 1 - inset
            self.click(edge, rows[9] - 10)
        x0, y0 = columns[0], rows[9]

        def tokens():
            pixel = self.screen.pixels(x0, y0, columns[10] - x0, rows[10] - y0)
            return [pixel((columns[c] + columns[c + 1]) // 2 - x0, foot - y0) for c in range(10)]
        wait_for("ten tokens at the foot", lambda: all(t in (RED, YELLOW) for t in tokens()),
                 seen=tokens)
        got = tokens()
        want = [RED if c % 2 == 0 else YELLOW for c in range(10)]
        if got != want:
            fail("%s: tokens at the foot %s, clicked %s" % (what, got, want))
        print("%s: 10 clicks on column edges, each in its column (lines at %s)"
              % (what, [c - columns[0] for c in columns]))

    def menu_gone(self):
        lines = self.board_lines()
        if lines is None:
            return False
        columns, rows = lines
        # Under the menu the board's middle is the menu's blue, without the grid's lines.
        pixel = self.screen.pixels(columns[5], rows[5], 1, 1)
        return pixel(0, 0) == GREY


def inside(frame, area):
    x, y, w, h = frame
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


def check_inside(screen, game, what):
    frame = screen.frame(game.window)
    if not inside(frame, screen.available):
        fail("%s: frame %s leaves the available area %s" % (what, frame, screen.available))
    print("%s: frame %s inside %s" % (what, frame, screen.available))
    return frame


def main():
    if len(sys.argv) != 2:
        fail("usage: window_on_screen.py EXECUTABLE")
    executable = sys.argv[1]
    folder = tempfile.mkdtemp()

    screen = Screen(1366, 768, 40, folder)
    try:
        config = os.path.join(folder, "laptop")
        first = Game(screen, executable, config)
        frame = check_inside(screen, first, "1366x768, first start")
        second = Game(screen, executable, config)
        other = check_inside(screen, second, "1366x768, a second copy")
        if other[:2] == frame[:2]:
            fail("the second copy opened on top of the first at %s" % (frame,))
        second.close()
        first.resize(520, 540)
        first.clicks_land_under_the_pointer("1366x768, resized to 520x540")
        place = screen.client(first.window)
        first.close()
        again = Game(screen, executable, config)
        if screen.client(again.window) != place:
            fail("started again at %s, closed at %s" % (screen.client(again.window), place))
        print("1366x768: started again at %s, where it was closed" % (place,))
        check_inside(screen, again, "1366x768, started again")
        again.close()
    finally:
        screen.close()

    screen = Screen(2732, 1536, 80, folder)
    try:
        game = Game(screen, executable, os.path.join(folder, "scaled"), scale=2)
        check_inside(screen, game, "2732x1536 at scale 2, first start")
        game.resize(1040, 1080)
        game.clicks_land_under_the_pointer("2732x1536 at scale 2, resized to 520x540")
        game.close()
        game = Game(screen, executable, os.path.join(folder, "large"))
        check_inside(screen, game, "2732x1536 at scale 1, first start")
        game.resize(900, 930)
        game.clicks_land_under_the_pointer("2732x1536 at scale 1, resized to 900x930")
        game.close()
    finally:
        screen.close()


if __name__ == "__main__":
    main()
