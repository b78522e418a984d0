#!/usr/bin/python3
"""Whole IRC matches between two versions of the game, played through their windows.

Usage (inside a private session bus; old-copy-match.sh runs it so):
    dbus-run-session -- old_copy_match.py OLD_EXECUTABLE NEW_EXECUTABLE

Starts ngircd on 127.0.0.1 on a free port, in plain text, under a configuration of its own in
a scratch folder (the one the tests' IrcServers.cpp writes for ngircd), a relay in front of
it that records what each copy sends, an X server (Xvfb) and the accessibility bus
(at-spi-bus-launcher), and then plays two rounds, each with three copies of the game of their
own (their own HOME and XDG_CONFIG_HOME, so settings are apart;
--lang it --server 127.0.0.1 --port PORT --no-tls; accessibility on):

- "old challenges new": the old copy challenges the new one, and a third, new, copy watches
  the old player's match;
- "new challenges old": the new copy challenges the old one, and a third, old, copy watches
  the new player's match.

In each round everything is done as a player does it, through AT-SPI (the buttons' actions,
the nickname typed into the line edit, the boxes' buttons) and xdotool clicks (the member
list's rows and the board's columns, where AT-SPI says they are drawn):

1. each copy: "Multiplayer su IRC", the nickname, "Connetti"; until every member list shows
   the other two;
2. the challenger selects the other player and presses "Sfida"; the other answers "Sì" in the
   box that asks him; the challenger OKs "L'avversario ha accettato la sfida";
3. the spectator selects the player to watch and presses "Spettatore"; that player OKs the
   box that tells him so; until the spectator shows the board;
4. 17 moves, the players in turn, the challenger first, each a click on a column of the
   clicker's board; after every move all three boards, read cell by cell over AT-SPI as a
   screen reader reads them, must be what the moves so far make: each player sees his own
   tokens red and his opponent's yellow, the spectator the challenger's red; the 17th move
   is the challenger's four on a diagonal;
5. the boxes at the game's end: "Hai vinto" for the challenger, "Hai perso" for the other
   player, "Ha vinto il rosso" for the spectator, each OKed; then all three boards empty;
6. the next game: the loser opens and the winner answers, with the same checks;
7. on the wire, as the relay recorded it: each player sent each of his moves exactly twice,
   in private to his opponent and then on the game channel, and the spectator none; the
   protocol's other words each copy sent are printed in order ("#game" for the channel).

A box nobody expects, a board that differs, a refused click or any wait longer than its
bound fails the round. One verdict line per round ("PASS old challenges new: ..." or
"FAIL ...: the reason"); the status is 1 when a round failed. Each copy's log, with the match
protocol's messages of what it ignored (tarvoquinzo4.match at info level), is scanned after
its round: lines that say a message was ignored are printed with the round's lines, and every
log is kept in the scratch folder, whose path is printed, when a round failed (KEEP=1 keeps
it always). Everything started here is stopped at the end.
"""

import os
import random
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

STEP_TIMEOUT = 30.0  # seconds for any one thing to happen on the screen
SCREEN = (2100, 760)
WINDOW_STEP = 665  # the copies' windows side by side, not over each other

# The challenger (even moves) wins with (3,0) (4,1) (5,2) (6,3), columns from 0, rows from the
# foot; the other player never has four.
GAME_ONE = [9, 8, 8, 9, 0, 1, 3, 4, 4, 5, 6, 5, 5, 6, 2, 6, 6]
# The next game: the loser opens, the winner answers.
GAME_TWO = [4, 5]


class RoundFailed(Exception):
    pass


def fail(text):
    raise RoundFailed(text)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, condition, timeout=STEP_TIMEOUT, seen=None):
    """Pumps the event loop until condition() returns something true; returns it."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            result = condition()
        except GLib.Error:
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what + (": " + str(seen()) if seen else ""))
        time.sleep(0.05)  # a poll's interval; the deadline alone decides failure


def bus_has(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def free_port():
    # Below the ephemeral range, as the tests pick theirs, so no outgoing connection takes it.
    for _ in range(100):
        port = random.randrange(20000, 32000)
        with socket.socket() as s:
            try:
                s.bind(("127.0.0.1", port))
                return port
            except OSError:
                continue
    sys.exit("no free port")


class Children:
    """Every process started here, stopped in the reverse order."""

    def __init__(self):
        self.processes = []

    def start(self, args, **kwargs):
        p = subprocess.Popen(args, **kwargs)
        self.processes.append(p)
        return p

    def stop(self, p, timeout=10):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        if p in self.processes:
            self.processes.remove(p)

    def stop_all(self):
        for p in reversed(list(self.processes)):
            self.stop(p)


def start_xvfb(children):
    read_end, write_end = os.pipe()
    children.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                           "%dx%dx24" % SCREEN, "-nolisten", "tcp"],
                          pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as f:
        while not number.endswith(b"\n"):
            chunk = f.read(1)
            if not chunk:
                sys.exit("Xvfb did not start")
            number += chunk
    return ":" + number.decode().strip()


def start_ngircd(children, folder):
    """ngircd as the tests configure it: 127.0.0.1, plain text, no penalties or lookups."""
    port = free_port()
    server = os.path.join(folder, "ngircd")
    os.makedirs(os.path.join(server, "conf.d"))
    # ngircd drops to "nobody" when started as root: what it reads must be readable by all.
    for d in (folder, server, os.path.join(server, "conf.d")):
        os.chmod(d, 0o755)
    config = os.path.join(server, "ngircd.conf")
    with open(config, "w") as f:
        f.write("[Global]\n\tName = irc.tq4.test\n\tInfo = Tarvo Quinzo 4 old copy match\n"
                "\tAdminInfo1 = Tarvo Quinzo 4 bench\n\tAdminInfo2 = 127.0.0.1\n"
                "\tAdminEMail = bench@tq4.test\n\tListen = 127.0.0.1\n\tPorts = %d\n"
                "\tMotdFile = %s/motd.txt\n"
                "[Limits]\n\tConnectRetry = 5\n\tMaxConnections = 0\n\tMaxConnectionsIP = 0\n"
                "\tMaxJoins = 0\n\tMaxNickLength = 30\n\tMaxPenaltyTime = 0\n"
                "[Options]\n\tDNS = no\n\tIdent = no\n\tPAM = no\n\tIncludeDir = %s/conf.d\n"
                % (port, server, server))
    with open(os.path.join(server, "motd.txt"), "w") as f:
        f.write("Tarvo Quinzo 4 bench server\n")
    for name in ("ngircd.conf", "motd.txt"):
        os.chmod(os.path.join(server, name), 0o644)
    log = open(os.path.join(server, "server.log"), "wb")
    p = children.start(["/usr/sbin/ngircd", "--nodaemon", "--config", config], cwd=server,
                       stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)

    def listening():
        if p.poll() is not None:
            sys.exit("ngircd ended at once: see " + log.name)
        with socket.socket() as s:
            return s.connect_ex(("127.0.0.1", port)) == 0
    deadline = time.monotonic() + 10
    while not listening():
        if time.monotonic() > deadline:
            sys.exit("ngircd does not listen on port %d" % port)
        time.sleep(0.05)
    return port


class WireRecord:
    """A relay between the copies and ngircd on 127.0.0.1 that keeps every line each copy
    sends (after its NICK), so that a round can say which words crossed and check that each
    move went out exactly twice: in private to the opponent and on the game channel."""

    def __init__(self, upstream):
        self.upstream = upstream
        self.lock = threading.Lock()
        self.sent = []  # (nick, target, text) of every PRIVMSG, in the order sent
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", free_port_excluding(upstream)))
        self.listener.listen(16)
        self.port = self.listener.getsockname()[1]
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            server = socket.create_connection(("127.0.0.1", self.upstream))
            threading.Thread(target=self.copy, args=(server, client, None), daemon=True).start()
            threading.Thread(target=self.copy, args=(client, server, []), daemon=True).start()

    def copy(self, source, sink, nick):
        pending = b""
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                if nick is not None:
                    pending += data
                    *lines, pending = pending.split(b"\n")
                    for line in lines:
                        self.note(nick, line.decode("utf-8", "replace").rstrip("\r"))
                sink.sendall(data)
        except OSError:
            pass
        finally:
            for s in (source, sink):
                try:
                    s.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass

    def note(self, nick, line):
        words = line.split(" ", 2)
        if words[0].upper() == "NICK" and len(words) > 1:
            nick[:] = [words[1].lstrip(":")]
        elif words[0].upper() == "PRIVMSG" and len(words) == 3 and nick:
            with self.lock:
                self.sent.append((nick[0], words[1], words[2][1:] if words[2].startswith(":")
                                  else words[2]))

    def messages(self, nicks):
        with self.lock:
            return [m for m in self.sent if m[0] in nicks]

    def close(self):
        self.listener.close()


def free_port_excluding(port):
    while True:
        p = free_port()
        if p != port:
            return p


def stripped(name):
    return (name or "").replace("&", "").strip()


class Copy:
    """One running copy of the game, as its player sees it over AT-SPI."""

    def __init__(self, children, display, executable, label, nick, port, folder, place):
        self.children, self.display, self.label, self.nick = children, display, label, nick
        home = os.path.join(folder, nick)
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime)
        os.chmod(runtime, 0o700)
        self.log_path = os.path.join(folder, nick + ".log")
        self.log = open(self.log_path, "wb")
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home, XDG_CONFIG_HOME=home,
                   XDG_RUNTIME_DIR=runtime, QT_LOGGING_RULES="tarvoquinzo4.match.info=true")
        env.pop("LANGUAGE", None)
        self.process = children.start([executable, "--lang", "it", "--server", "127.0.0.1",
                                       "--port", str(port), "--no-tls"], env=env,
                                      stdout=self.log, stderr=subprocess.STDOUT)
        self.app = wait_for(label + " on the accessibility bus", self.find_app)
        self.board = wait_for(label + "'s board",
                              lambda: self.find(pyatspi.ROLE_TABLE, "Griglia di gioco"))
        self.frame = self.board.parent
        self.table = self.board.queryTable()
        self.move_window(place)

    def __str__(self):
        return "%s (%s)" % (self.nick, self.label)

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def find(self, role, name, root=None):
        return pyatspi.findDescendant(root or self.app,
                                      lambda a: a is not None and a.getRole() == role and
                                      stripped(a.name) == name)

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + [str(a) for a in args], check=True,
                              env=dict(os.environ, DISPLAY=self.display),
                              stdout=subprocess.PIPE, text=True).stdout

    def move_window(self, place):
        """Without a window manager the copies open over each other: side by side instead."""
        ids = self.xdotool("search", "--all", "--onlyvisible", "--pid", self.process.pid,
                           "--name", "^Tarvo Quinzo 4$").split()
        if not ids:
            fail("no X window of " + self.label)
        self.window = ids[0]
        x = place * WINDOW_STEP

        def in_place():
            # The program places its window itself once it is shown: moved again until it
            # stays (a few pixels off, as the X server puts it, but over no other copy).
            if x <= self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x < x + 40:
                return True
            self.xdotool("windowmove", self.window, x, 0)
            return False
        wait_for(self.label + "'s window moved", in_place)

    def click(self, accessible):
        x, y, w, h = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.xdotool("windowraise", self.window)
        self.xdotool("mousemove", x + w // 2, y + h // 2, "click", 1)

    def showing(self, accessible):
        return accessible is not None and accessible.getState().contains(pyatspi.STATE_SHOWING)

    def button(self, name, root=None):
        found = pyatspi.findAllDescendants(
            root or self.app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_PUSH_BUTTON
            and stripped(a.name) == name and self.showing(a))
        return found[0] if found else None

    def press(self, name):
        b = wait_for('"%s" on %s' % (name, self), lambda: self.button(name))
        if not b.getState().contains(pyatspi.STATE_ENABLED):
            wait_for('"%s" enabled on %s' % (name, self),
                     lambda: b.getState().contains(pyatspi.STATE_ENABLED))
        b.queryAction().doAction(0)

    # --- boxes --------------------------------------------------------------------------

    def boxes(self):
        """The message boxes open over the window: (box, its text). A box is a window of
        the application's other than the main one, shown, with buttons."""
        found = []
        for i in range(self.app.childCount):
            top = self.app.getChildAtIndex(i)
            if top is None or top == self.frame or not self.showing(top):
                continue
            if pyatspi.findDescendant(top, lambda a: a is not None and
                                      a.getRole() == pyatspi.ROLE_PUSH_BUTTON) is None:
                continue
            labels = pyatspi.findAllDescendants(top, lambda a: a is not None and a.getRole()
                                                == pyatspi.ROLE_LABEL and a.name)
            found.append((top, " ".join(a.name for a in labels)))
        return found

    def box_texts(self):
        return [text for _, text in self.boxes()]

    def banner(self, text):
        """The news banner over the window's foot when it tells text (a copy that tells its
        news there instead of in a box), or None."""
        panels = pyatspi.findAllDescendants(
            self.frame, lambda a: a is not None and a.name == "Notizie" and self.showing(a))
        for panel in panels:
            if pyatspi.findDescendant(panel, lambda a: a is not None and a.getRole() ==
                                      pyatspi.ROLE_LABEL and text in (a.name or "")):
                return panel
        return None

    def answer(self, text, button):
        """Presses button in the box that says text; no other box may be open. A copy that
        tells the news in its banner instead has its first action pressed there."""
        def the_box():
            open_boxes = self.boxes()
            for box, said in open_boxes:
                if text in said:
                    return box, open_boxes
            panel = self.banner(text)
            return (panel, None) if panel is not None else None
        box, open_boxes = wait_for('the box "%s" on %s' % (text, self), the_box,
                                   seen=self.box_texts)
        if open_boxes is None:
            first = pyatspi.findDescendant(box, lambda a: a is not None and a.getRole() ==
                                           pyatspi.ROLE_PUSH_BUTTON and self.showing(a))
            if first is None:
                fail('the banner "%s" on %s has no button' % (text, self))
            first.queryAction().doAction(0)
            wait_for('the banner "%s" on %s to go' % (text, self),
                     lambda: self.banner(text) is None)
            return
        if len(open_boxes) != 1:
            fail("%s has boxes open beside \"%s\": %s" % (self, text, self.box_texts()))
        b = self.button(button, box)
        if b is None:
            fail('the box "%s" on %s has no button "%s"' % (text, self, button))
        b.queryAction().doAction(0)
        wait_for('the box "%s" on %s to close' % (text, self),
                 lambda: all(text not in said for said in self.box_texts()))

    def no_box(self, when):
        texts = self.box_texts()
        if texts:
            fail("%s shows a box %s: %s" % (self, when, texts))

    # --- lobby --------------------------------------------------------------------------

    def connect(self):
        self.press("Multiplayer su IRC")
        edit = wait_for("the nickname field on " + self.label,
                        lambda: self.find(pyatspi.ROLE_TEXT, "Nick :") or
                        pyatspi.findDescendant(self.app, lambda a: a is not None and
                                               a.getRole() == pyatspi.ROLE_TEXT and
                                               self.showing(a) and
                                               a.queryText().getText(0, -1) == "My_Nick"))
        edit.queryEditableText().setTextContents(self.nick)
        wait_for("the nickname typed on " + self.label,
                 lambda: edit.queryText().getText(0, -1) == self.nick)
        self.press("Connetti")

    def member_list(self):
        return self.find(pyatspi.ROLE_LIST, "Giocatori nella lobby") or \
            self.find(pyatspi.ROLE_LIST_BOX, "Giocatori nella lobby")

    def members(self):
        lst = self.member_list()
        if lst is None:
            return []
        return [lst.getChildAtIndex(i).name for i in range(lst.childCount)]

    def select(self, nick):
        lst = wait_for("the member list on " + self.label, self.member_list)
        row = wait_for("%s in the member list of %s" % (nick, self),
                       lambda: next((lst.getChildAtIndex(i) for i in range(lst.childCount)
                                     if lst.getChildAtIndex(i).name.lstrip("@+") == nick), None),
                       seen=self.members)
        self.click(row)
        wait_for("%s selected on %s" % (nick, self),
                 lambda: row.getState().contains(pyatspi.STATE_SELECTED))

    # --- board --------------------------------------------------------------------------

    def cells(self):
        """The board as read: cells[column][row], rows from the foot; 'R', 'Y' or '.'."""
        words = {"rosso": "R", "giallo": "Y", "vuota": "."}
        grid = [["?"] * 10 for _ in range(10)]
        for row in range(10):
            for column in range(10):
                name = self.table.getAccessibleAt(row, column).name
                grid[column][9 - row] = words.get(name.rsplit(": ", 1)[-1], "?")
        return grid

    def drop(self, column):
        self.click(self.table.getAccessibleAt(0, column))

    def turn(self):
        label = pyatspi.findDescendant(self.app, lambda a: a is not None and a.getRole()
                                       == pyatspi.ROLE_LABEL and (a.name or "").startswith("Turno"))
        return label.name if label else None

    def close(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            status = self.process.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            status = "none: killed"
        self.children.stop(self.process)
        self.log.close()
        return status

    def ignored_lines(self):
        with open(self.log_path, errors="replace") as f:
            return [line.rstrip() for line in f if "ignored" in line or "ignorat" in line]


def render(grid):
    return "/".join("".join(grid[c][r] for c in range(10)) for r in range(9, -1, -1)).rstrip("/")


def expected(moves, first_red):
    """The board after moves (columns, in order) as one side sees it: the moves of the side
    that made the first one are red when first_red, yellow otherwise."""
    grid = [["."] * 10 for _ in range(10)]
    for i, column in enumerate(moves):
        row = grid[column].index(".")
        grid[column][row] = "R" if (i % 2 == 0) == first_red else "Y"
    return grid


def has_four(grid, colour):
    for x in range(10):
        for y in range(10):
            for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
                if all(0 <= x + k * dx < 10 and 0 <= y + k * dy < 10 and
                       grid[x + k * dx][y + k * dy] == colour for k in range(4)):
                    return True
    return False


def play_round(name, children, display, wire, folder, challenger_exe, challenged_exe,
               spectator_exe, labels):
    tag = name.split()[0]
    copies = []
    try:
        port = wire.port
        challenger = Copy(children, display, challenger_exe, labels[0], tag + "Anna", port,
                          folder, 0)
        copies.append(challenger)
        challenged = Copy(children, display, challenged_exe, labels[1], tag + "Bruno", port,
                          folder, 1)
        copies.append(challenged)
        spectator = Copy(children, display, spectator_exe, labels[2], tag + "Sara", port,
                         folder, 2)
        copies.append(spectator)
        for c in copies:
            c.connect()
        for c in copies:
            others = [o.nick for o in copies if o is not c]
            wait_for("the lobby on " + str(c),
                     lambda c=c, others=others: all(
                         any(m.lstrip("@+") == o for m in c.members()) for o in others),
                     seen=c.members)
        print("  %s: %s, %s and %s in the lobby" % (name, challenger, challenged, spectator))

        challenger.select(challenged.nick)
        challenger.press("Sfida")
        challenged.answer("%s vuole sfidarti" % challenger.nick, "Sì")
        challenger.answer("L'avversario ha accettato la sfida", "OK")
        print("  %s: challenge sent, accepted" % name)

        watched = challenger
        spectator.select(watched.nick)
        spectator.press("Spettatore")
        watched.answer("%s partecipa alla partita come spettatore" % spectator.nick, "OK")
        wait_for("the spectator's board",
                 lambda: not spectator.showing(spectator.button("Connetti")) and
                 spectator.turn() == "Turno : Rosso", seen=spectator.turn)
        for c in (challenger, challenged):
            wait_for("the board on " + str(c), lambda c=c: not c.showing(c.button("Connetti")))
        print("  %s: %s watches %s's match" % (name, spectator, watched.nick))

        def check(moves, opener_is_challenger, what):
            """All three boards are the moves so far; returns the challenger's view."""
            # The challenger's side made the first move when opener_is_challenger.
            views = [(challenger, expected(moves, opener_is_challenger)),
                     (challenged, expected(moves, not opener_is_challenger)),
                     (spectator, expected(moves, opener_is_challenger))]
            for c, want in views:
                wait_for("%s on %s" % (what, c), lambda c=c, want=want: c.cells() == want,
                         seen=lambda c=c, want=want: "reads %s, not %s" % (
                             render(c.cells()), render(want)))
            return views[0][1]

        def play(moves, challenger_opens, game):
            players = [challenger, challenged] if challenger_opens else [challenged, challenger]
            for i, column in enumerate(moves):
                mover = players[i % 2]
                wait_for("%s's turn" % mover, lambda m=mover: m.turn() == "Turno : Tuo (Rosso)",
                         seen=mover.turn)
                for c in copies:
                    c.no_box("before move %d" % (i + 1))
                mover.drop(column)
                check(moves[:i + 1], challenger_opens,
                      "game %d, move %d (%s in column %d)" % (game, i + 1, mover.nick,
                                                              column + 1))
        play(GAME_ONE, True, 1)
        final = expected(GAME_ONE, True)
        if not has_four(final, "R") or has_four(expected(GAME_ONE[:-1], True), "R"):
            fail("the scripted game does not end with the challenger's four")
        print("  %s: game 1, %d moves, every board equal after each; %s has four in a row"
              % (name, len(GAME_ONE), challenger.nick))

        challenger.answer("Hai vinto", "OK")
        challenged.answer("Hai perso", "OK")
        spectator.answer("Ha vinto il rosso", "OK")
        check([], True, "the empty board of game 2")
        # After a line the loser opens; the spectator's red stays the challenger's.
        play(GAME_TWO, False, 2)
        print("  %s: game-end boxes OKed; game 2 opened by %s, %d moves, boards equal"
              % (name, challenged.nick, len(GAME_TWO)))
        for c in copies:
            c.no_box("at the end")
        check_wire(name, wire, challenger, challenged, spectator)
        return None
    except RoundFailed as e:
        return str(e)
    finally:
        closed = []
        for c in copies:
            closed.append((c, c.close()))
        for c, status in closed:
            if status != 0:
                print("  %s: %s ended with status %s" % (name, c, status))
        print_notes(name, copies)


def check_wire(name, wire, challenger, challenged, spectator):
    """Each player's moves went out once in private to his opponent and once on the game
    channel, in that order, and nothing else that looks like a move; the spectator sent none.
    Prints the protocol's other words, as each copy sent them."""
    sent = wire.messages({challenger.nick, challenged.nick, spectator.nick})
    channels = {text for nick, target, text in sent
                if nick == challenger.nick and target == challenged.nick and
                text.startswith("#TB4S")}
    if len(channels) != 1:
        fail("the challenger named %d game channels to his opponent: %s" % (len(channels),
                                                                          sorted(channels)))
    channel = channels.pop()
    first = GAME_ONE[0::2] + GAME_TWO[1::2]
    second = GAME_ONE[1::2] + GAME_TWO[0::2]
    for player, opponent, columns in ((challenger, challenged, first),
                                      (challenged, challenger, second)):
        moves = [(target, text) for nick, target, text in sent
                 if nick == player.nick and len(text) == 1 and text.isdigit()]
        want = [(t, str(c)) for c in columns for t in (opponent.nick, channel)]
        if moves != want:
            fail("%s sent the moves %s, not %s" % (player, moves, want))
    if any(len(text) == 1 and text.isdigit() for nick, _, text in sent if nick == spectator.nick):
        fail("the spectator sent a move")
    words = []
    for nick, target, text in sent:
        if len(text) == 1 and text.isdigit():
            continue
        shown = "#game" if target == channel else target
        words.append("%s>%s %s" % (nick, shown, "#game" if text == channel else text))
    print("  %s: wire, besides the %d moves each sent twice: %s"
          % (name, len(first) + len(second), "; ".join(words)))


def print_notes(name, copies):
    for c in copies:
        for line in c.ignored_lines():
            print("  %s: note from %s: %s" % (name, c, line))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: old_copy_match.py OLD_EXECUTABLE NEW_EXECUTABLE")
    old, new = sys.argv[1], sys.argv[2]
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        sys.exit("run inside dbus-run-session")
    # The bound of old-copy-match.sh ends the run with SIGTERM: stop what was started first.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped: out of time"))
    folder = tempfile.mkdtemp(prefix="tq4-old-copy-match.")
    children = Children()
    failed = []
    try:
        display = start_xvfb(children)
        children.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                       env=dict(os.environ, DISPLAY=display))
        deadline = time.monotonic() + STEP_TIMEOUT
        while not bus_has("org.a11y.Bus"):
            if time.monotonic() > deadline:
                sys.exit("no accessibility bus")
            time.sleep(0.05)
        port = start_ngircd(children, folder)
        wire = WireRecord(port)
        print("ngircd on 127.0.0.1:%d, plain text, the copies through a relay on port %d; "
              "scratch folder %s" % (port, wire.port, folder))
        rounds = [
            ("old challenges new", old, new, new, ("old", "new", "new spectator")),
            ("new challenges old", new, old, old, ("new", "old", "old spectator")),
        ]
        for name, a, b, s, labels in rounds:
            started = time.monotonic()
            reason = play_round(name, children, display, wire, folder, a, b, s, labels)
            took = time.monotonic() - started
            if reason is None:
                print("PASS %s: a whole game to a four in a row and the next game's first "
                      "moves, three boards equal after every move (%.1f s)" % (name, took))
            else:
                failed.append(name)
                print("FAIL %s: %s" % (name, reason))
            sys.stdout.flush()
    finally:
        children.stop_all()
        if failed or os.environ.get("KEEP") == "1":
            print("logs kept in " + folder)
        else:
            shutil.rmtree(folder, ignore_errors=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
