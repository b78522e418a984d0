#!/usr/bin/python3
"""The game's resident memory as it runs: the built executable in a process of its own, with
both windows shown, connected to a server on 127.0.0.1.

    game_memory.py [options] [EXECUTABLE]     (default build/release/ui/tarvoquinzo4)

lobby (the default): a local ngircd, the game connected to it through its own buttons
(clicked with xdotool: "Multiplayer su IRC", "Connetti", "Finestra di chat"), and a member
talking from a process of its own (lobby_talker.py) who writes --lines lobby lines (10,000) in
bursts of --burst (100) --pause ms (20) apart, and on to --to lines (30,000) to show that the
growth is bounded. At each 5,000 lines, once the talker has sent them all, the game's socket
has nothing left to read and its CPU has gone idle, the script prints the game's VmRSS from
/proc/PID/status against the start.

huge (--huge): a scripted server (a real one will not pass them on) welcomes the game into
the lobby and then sends it three 10 MB lines; the script prints VmRSS before them and 20 s
after.

The display is a private Xvfb (--display xvfb, the default) with a window manager (Openbox)
when it is installed, or an X server of the caller's (--display :N, the one of a desktop
session, say). --a11y turns on the accessibility bus a desktop session has (Qt's AT-SPI
bridge then follows every change of the logs). Needs xvfb, xdotool, ngircd and openbox.
"""

import argparse
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TALKER = os.path.join(HERE, "lobby_talker.py")
TIMEOUT = 60.0
NICK = "My_Nick"  # the nickname the game starts with
LOBBY = "#TarvoBrelo4"


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def status_kb(pid, key):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def receive_queue(pid):
    """Bytes waiting in the receive queues of the process's TCP sockets."""
    inodes = set()
    for fd in os.listdir("/proc/%d/fd" % pid):
        try:
            target = os.readlink("/proc/%d/fd/%s" % (pid, fd))
        except OSError:
            continue
        m = re.match(r"socket:\[(\d+)\]", target)
        if m:
            inodes.add(m.group(1))
    total = 0
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        with open(table) as f:
            next(f)
            for line in f:
                words = line.split()
                if words[9] in inodes:
                    total += int(words[4].split(":")[1], 16)
    return total


def settle(pid, quiet_s=1.5):
    """Waits until the game has read everything and its CPU has been idle for quiet_s."""
    def idle():
        if receive_queue(pid) != 0:
            return False
        before = cpu_ticks(pid)
        time.sleep(quiet_s)
        return cpu_ticks(pid) - before <= 1 and receive_queue(pid) == 0
    wait_for("the game to go idle", idle, timeout=300)


class Display:
    """A private Xvfb with Openbox, or the caller's X server."""

    def __init__(self, which, a11y, screen="1280x1024"):
        self.processes = []
        if which != "xvfb":
            self.name = which
        else:
            read_end, write_end = os.pipe()
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                     screen + "x24", "-nolisten", "tcp"],
                                    pass_fds=[write_end], stderr=subprocess.DEVNULL)
            self.processes.append(xvfb)
            os.close(write_end)
            with os.fdopen(read_end, "rb") as f:
                number = f.readline().decode().strip()
            if not number:
                fail("Xvfb did not start")
            self.name = ":" + number
        self.env = dict(os.environ, DISPLAY=self.name)
        if a11y:
            # As in a desktop session with assistive technology on: the bus, and Qt's bridge
            # on whether or not a screen reader listens.
            self.processes.append(
                subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                 env=self.env))
            self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            time.sleep(1)
        if which == "xvfb" and shutil.which("openbox"):
            self.processes.append(
                subprocess.Popen(["openbox", "--config-file", os.devnull], env=self.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env,
                              capture_output=True, text=True).stdout.split()

    def window(self, title):
        return wait_for("the window " + title,
                        lambda: self.xdotool("search", "--onlyvisible", "--name",
                                             "^%s$" % title))[0]

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", window, x, y, "click", "1")

    def close(self):
        for p in reversed(self.processes):
            p.terminate()
            p.wait()


def start_ngircd(folder, port):
    """ngircd on 127.0.0.1:port without penalties (the talker writes in bursts)."""
    # Started as root, ngircd switches to "nobody": its files must be readable by everyone.
    conf_d = os.path.join(folder, "conf.d")
    os.makedirs(conf_d)
    for d in (folder, conf_d):
        os.chmod(d, 0o755)
    conf = os.path.join(folder, "ngircd.conf")
    with open(conf, "w") as f:
        f.write("[Global]\n\tName = bench.tq4\n\tInfo = Tarvo Quinzo 4 bench\n"
                "\tAdminInfo1 = bench\n\tAdminInfo2 = 127.0.0.1\n"
                "\tAdminEMail = bench@bench.tq4\n\tListen = 127.0.0.1\n\tPorts = %d\n"
                "\tMotdPhrase = bench\n[Limits]\n\tConnectRetry = 5\n\tMaxConnections = 0\n"
                "\tMaxConnectionsIP = 0\n\tMaxJoins = 0\n\tMaxNickLength = 30\n"
                "\tMaxPenaltyTime = 0\n[Options]\n\tDNS = no\n\tIdent = no\n\tPAM = no\n"
                "\tIncludeDir = %s\n" % (port, conf_d))
    os.chmod(conf, 0o644)
    server = subprocess.Popen(["/usr/sbin/ngircd", "--nodaemon", "--config", conf],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    def listening():
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return True
        except OSError:
            return False
    wait_for("ngircd", listening, timeout=10)
    return server


class ScriptedServer(threading.Thread):
    """Welcomes one client into the lobby, then sends what it is given."""

    def __init__(self, port):
        super().__init__(daemon=True)
        self.listener = socket.create_server(("127.0.0.1", port))
        self.joined = threading.Event()
        self.conn = None

    def run(self):
        self.conn, _ = self.listener.accept()
        buffer = b""
        nick = NICK.encode()
        while True:
            data = self.conn.recv(65536)
            if not data:
                return
            buffer += data
            while b"\n" in buffer:
                line, buffer = buffer.split(b"\n", 1)
                words = line.strip().split()
                if not words:
                    continue
                command = words[0].upper()
                if command == b"NICK" and len(words) > 1:
                    nick = words[1].lstrip(b":")
                elif command == b"USER":
                    self.conn.sendall(b":srv 001 %s :Welcome\r\n:srv 376 %s :End of MOTD\r\n"
                                      % (nick, nick))
                elif command == b"PING":
                    self.conn.sendall(b":srv PONG srv " + b" ".join(words[1:]) + b"\r\n")
                elif command == b"JOIN":
                    self.conn.sendall(
                        b":%s!u@127.0.0.1 JOIN %s\r\n:srv 353 %s = %s :%s Parlatore\r\n"
                        b":srv 366 %s %s :End of NAMES\r\n"
                        % (nick, LOBBY.encode(), nick, LOBBY.encode(), nick, nick,
                           LOBBY.encode()))
                    self.joined.set()

    def send(self, data):
        self.conn.sendall(data)


def start_game(args, display, folder, port):
    log = open(args.game_log, "w") if args.game_log else subprocess.DEVNULL
    env = dict(display.env, XDG_CONFIG_HOME=os.path.join(folder, "config"),
               QT_QPA_PLATFORM="xcb")
    if not args.a11y:
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env["NO_AT_BRIDGE"] = "1"
    game = subprocess.Popen([args.executable, "--server", "127.0.0.1", "--port", str(port),
                             "--no-tls"], env=env, stdout=log, stderr=log)
    main = display.window("Tarvo Quinzo 4")
    # The buttons' places in the window at a scale of 1 (MainWindow's table of controls).
    display.click(main, 328, 244)  # Multiplayer su IRC
    time.sleep(0.5)
    display.click(main, 557, 144)  # Connetti
    return game, main


def open_chat_window(display, main):
    time.sleep(0.5)
    display.click(main, 340, 184)  # Finestra di chat
    display.window("Chat")


def smaps(pid):
    """Resident kB by kind of mapping: the main heap, the heaps of the other threads' malloc
    arenas (64 MB aligned), other anonymous memory (blocks malloc maps on their own, thread
    stacks, Qt's caches), shared memory (the windows' images) and files."""
    kinds = dict.fromkeys(("heap", "arenas", "anon", "shmem", "file"), 0)
    kind = None
    with open("/proc/%d/smaps" % pid) as f:
        for line in f:
            words = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                start = int(words[0].split("-")[0], 16)
                name = words[5] if len(words) > 5 else ""
                if name == "[heap]":
                    kind = "heap"
                elif name.startswith("/dev/shm") or name.startswith("/SYSV") or \
                        name.startswith("/memfd"):
                    kind = "shmem"
                elif name.startswith("/"):
                    kind = "file"
                elif start % (64 << 20) == 0:
                    kind = "arenas"
                else:
                    kind = "anon"
            elif words[0] == "Rss:":
                kinds[kind] += int(words[1])
    return kinds


def mb(kb):
    return kb / 1024.0


STARTING_SMAPS = {}


def report(pid, start_kb, label):
    """Prints VmRSS and its growth, and the growth of each kind of mapping in smaps()."""
    rss = status_kb(pid, "VmRSS")
    kinds = smaps(pid)
    if not STARTING_SMAPS:
        STARTING_SMAPS.update(kinds)
    parts = "  ".join("%s %+.1f" % (k, mb(v - STARTING_SMAPS[k])) for k, v in kinds.items())
    print("%-18s VmRSS %5.1f MB  growth %+5.1f MB  (%s)" %
          (label, mb(rss), mb(rss - start_kb), parts), flush=True)
    return rss


def attach_heaptrack(args, game):
    """heaptrack from now on, into a file in args.heaptrack."""
    if not args.heaptrack:
        return None
    tracker = subprocess.Popen(["heaptrack", "-p", str(game.pid)], cwd=args.heaptrack,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(3)
    settle(game.pid)
    return tracker


def end_heaptrack(tracker, game):
    """Ends the game without freeing anything: heaptrack's "leaked" is what it held then."""
    if tracker is not None:
        game.kill()
        game.wait()
        tracker.wait()


def hold(args, game):
    """Keeps the game running for a look from outside (gdb, /proc/PID/smaps)."""
    if args.hold > 0:
        print("game pid %d, kept for %g s" % (game.pid, args.hold), flush=True)
        time.sleep(args.hold)


def lobby(args, display, folder):
    port = free_port()
    server = start_ngircd(os.path.join(folder, "ngircd"), port)
    game = talker = None
    try:
        game, main = start_game(args, display, folder, port)
        talker = subprocess.Popen([sys.executable, TALKER, str(port), "Parlatore", NICK],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if talker.stdout.readline().strip() != "ready":
            fail("the talker did not get into the lobby with the game")
        open_chat_window(display, main)
        settle(game.pid, quiet_s=3)
        start = report(game.pid, status_kb(game.pid, "VmRSS"), "start")
        tracker = attach_heaptrack(args, game)
        peak = 0
        for first in range(0, args.to, 5000):
            last = min(first + 5000, args.to)
            talker.stdin.write("%d %d %d %d\n" % (first, last, args.burst, args.pause))
            talker.stdin.flush()
            if talker.stdout.readline().strip() != "sent":
                fail("the talker stopped")
            settle(game.pid)
            rss = report(game.pid, start, "after %d lines" % last)
            if last == args.lines:
                growth = rss - start
            if last > args.lines:
                peak = max(peak, rss - start)
        print("growth over %d lines: %.1f MB" % (args.lines, mb(growth)))
        if peak:
            print("highest growth from %d to %d lines: %.1f MB" % (args.lines, args.to, mb(peak)))
        hold(args, game)
        end_heaptrack(tracker, game)
    finally:
        for p in (talker, game, server):
            if p is not None:
                p.terminate()
                p.wait()


def huge(args, display, folder):
    port = free_port()
    server = ScriptedServer(port)
    server.start()
    game = None
    try:
        game, main = start_game(args, display, folder, port)
        if not server.joined.wait(TIMEOUT):
            fail("the game did not join the lobby")
        open_chat_window(display, main)
        settle(game.pid, quiet_s=3)
        start = report(game.pid, status_kb(game.pid, "VmRSS"), "before")
        text = b"x" * (10 * 1024 * 1024)
        for _ in range(3):
            server.send(b":Parlatore!t@127.0.0.1 PRIVMSG " + LOBBY.encode() + b" :" + text +
                        b"\r\n")
        server.send(b":Parlatore!t@127.0.0.1 PRIVMSG %s :fine\r\n" % LOBBY.encode())
        settle(game.pid)
        report(game.pid, start, "once read")
        time.sleep(max(0.0, args.after - 1.5))
        rss = report(game.pid, start, "%g s after" % args.after)
        print("left after three 10 MB lines: %.1f MB" % mb(rss - start))
        hold(args, game)
    finally:
        if game is not None:
            game.terminate()
            game.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("executable", nargs="?", default="build/release/ui/tarvoquinzo4")
    parser.add_argument("--display", default="xvfb", help="xvfb, or an X display such as :0")
    parser.add_argument("--screen", default="1280x1024", help="size of the Xvfb screen")
    parser.add_argument("--a11y", action="store_true", help="with an accessibility bus")
    parser.add_argument("--huge", action="store_true", help="three 10 MB lines instead")
    parser.add_argument("--lines", type=int, default=10000)
    parser.add_argument("--to", type=int, default=30000)
    parser.add_argument("--burst", type=int, default=100)
    parser.add_argument("--pause", type=int, default=20, help="ms between bursts")
    parser.add_argument("--after", type=float, default=20.0, help="s to wait after huge lines")
    parser.add_argument("--heaptrack", metavar="FOLDER",
                        help="record the allocations after the start with heaptrack -p")
    parser.add_argument("--game-log", help="file for what the game writes")
    parser.add_argument("--hold", type=float, default=0,
                        help="s to keep the game running at the end, to look at it")
    args = parser.parse_args()
    if args.a11y and not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)
    args.executable = os.path.abspath(args.executable)
    args.to = max(args.to, args.lines)
    with tempfile.TemporaryDirectory() as folder:
        display = Display(args.display, args.a11y, args.screen)
        try:
            (huge if args.huge else lobby)(args, display, folder)
        finally:
            display.close()


if __name__ == "__main__":
    main()
