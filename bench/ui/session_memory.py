#!/usr/bin/python3
"""The game's resident memory over a session: games against the computer at each level, then
a long stay in a crowded lobby, all through the window, in one process.

    session_memory.py [--games 20] [--members 500] [--hour-lines 6000] [EXECUTABLE]
        (default build/release/ui/tarvoquinzo4)

The game starts on a private Xvfb with Openbox, with a settings folder of its own; the start
figure is its VmRSS 3 s after the window maps (as bench/ui/startup_floor.py takes it).

Games: for each level (Facile, Medio, Difficile, chosen in the level box beside "Sfida il
computer" with the pointer and the keys) the script clicks "Sfida il computer" and plays
random columns with the number keys, closing each game's box with Return, until --games
games of that level have ended, which it reads from the statistics the game writes to its
settings file at each game's end. After each level, once the game's CPU is idle: VmRSS.

Lobby: a local ngircd, --members members connected from a process of their own
(lobby_crowd.py) who join the lobby, then the game joins through its own buttons
("Multiplayer su IRC", "Connetti", "Finestra di chat"). The crowd then plays an hour of a
busy lobby's traffic, compressed: --hour-lines chat lines (a lobby line every 0.6 s for an
hour), and every 10 lines one member leaves and another one joins, every 25 lines one
changes nickname and every 50 one quits and comes back, with the server's PINGs answered
all along. VmRSS after the members are in, and after each hour (--hours) once the game is
idle.

Needs xvfb, xdotool, openbox and ngircd.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_memory  # noqa: E402  (the display, ngircd and the idle checks)
import startup_floor  # noqa: E402  (the memory by mapping)

HERE = os.path.dirname(os.path.abspath(__file__))
CROWD = os.path.join(HERE, "lobby_crowd.py")
LEVELS = ("Facile", "Medio", "Difficile")

# The controls' centres in the window at a scale of 1 (MainWindow's table of controls, the
# menu at 24, 40).
PLAY_COMPUTER = (328, 132)
LEVEL_BOX = (464, 132)
IRC_BUTTON = (328, 244)
CONNECT = (557, 144)


def settings_text(folder):
    path = os.path.join(folder, "config", "TarvoQuinzo4", "tarvoquinzo4.conf")
    try:
        with open(path) as f:
            return f.read()
    except OSError:
        return ""


def games_ended(folder, level):
    """Games against the computer at level, as the statistics keep them."""
    text = settings_text(folder)
    total = 0
    for outcome in ("won", "lost", "drawn"):
        m = re.search(r"^computer\\%s\\%s=(\d+)" % (level, outcome), text, re.M)
        if m:
            total += int(m.group(1))
    return total


def level_kept(folder):
    m = re.search(r"^\[computer\]\n(?:[^\[\n].*\n)*?level=(\w+)", settings_text(folder), re.M)
    return m.group(1) if m else "Facile"


def mb(kb):
    return kb / 1024.0


def report(pid, start, label):
    rss = game_memory.status_kb(pid, "VmRSS")
    print("%-34s VmRSS %5.1f MB  against the start %+5.1f MB"
          % (label, mb(rss), mb(rss - start)), flush=True)
    return rss


def choose_level(display, window, folder, level):
    """Picks level in the level box: a click opens its list, the keys move to the level."""
    for _ in range(len(LEVELS)):
        if level_kept(folder) == level:
            return
        display.click(window, *LEVEL_BOX)
        time.sleep(0.4)
        display.xdotool("key", "Down", "Return")
        time.sleep(0.4)
    game_memory.fail("the level box did not take %s; the settings file:\n%s"
                     % (level, settings_text(folder)))


def play_games(display, window, folder, level, games, seed):
    """Games of level until games of them have ended, with random columns."""
    import random
    rng = random.Random(seed)
    display.xdotool("key", "Escape")  # the menu, whatever is shown
    time.sleep(0.3)
    choose_level(display, window, folder, level)
    display.click(window, *PLAY_COMPUTER)
    time.sleep(0.3)
    deadline = time.monotonic() + 60 * games
    while games_ended(folder, level) < games:
        if time.monotonic() > deadline:
            game_memory.fail("%d of %d games of %s ended in time"
                             % (games_ended(folder, level), games, level))
        # A column, then Return for the box of a game's end (with no box it drops a token
        # where the column cursor is, another legal move).
        keys = [str(rng.randrange(10)) for _ in range(4)] + ["Return"]
        display.xdotool("key", "--delay", "60", *keys)
    # The last game's box, open over the window once the line has flashed.
    time.sleep(3)
    display.xdotool("key", "Return")
    time.sleep(0.5)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("executable", nargs="?", default="build/release/ui/tarvoquinzo4")
    parser.add_argument("--games", type=int, default=20, help="games at each level")
    parser.add_argument("--members", type=int, default=500)
    parser.add_argument("--hour-lines", type=int, default=6000)
    parser.add_argument("--hours", type=int, default=1,
                        help="hours of the lobby's traffic, one after the other")
    parser.add_argument("--no-lobby", action="store_true")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--breakdown", action="store_true",
                        help="print the growth by mapping after each part")
    args = parser.parse_args()
    print("load average before: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))

    display = game_memory.Display("xvfb", a11y=False)
    folder = tempfile.mkdtemp()
    port = game_memory.free_port()
    server = crowd = game = None
    try:
        server = game_memory.start_ngircd(os.path.join(folder, "ngircd"), port)
        env = dict(display.env, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   QT_QPA_PLATFORM="xcb", NO_AT_BRIDGE="1")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        game = subprocess.Popen([args.executable, "--server", "127.0.0.1", "--port", str(port),
                                 "--no-tls"], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        window = display.window("Tarvo Quinzo 4")
        time.sleep(3)
        start = game_memory.status_kb(game.pid, "VmRSS")
        print("%-34s VmRSS %5.1f MB" % ("start, 3 s after the map", mb(start)), flush=True)
        start_mappings = startup_floor.rss_by_mapping(game.pid)
        for i, level in enumerate(LEVELS):
            began = time.monotonic()
            play_games(display, window, folder, level, args.games, args.seed + i)
            game_memory.settle(game.pid)
            rss = report(game.pid, start, "after %d games of %s (%.0f s)"
                         % (args.games, level, time.monotonic() - began))
            if args.breakdown:
                startup_floor.print_breakdown(start_mappings,
                                              startup_floor.rss_by_mapping(game.pid),
                                              "after these games - at the start")
        if not args.no_lobby:
            crowd = subprocess.Popen([sys.executable, CROWD, str(port), str(args.members),
                                      "My_Nick"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            if crowd.stdout.readline().strip() != "ready":
                game_memory.fail("the crowd did not get into the lobby")
            display.xdotool("key", "Escape")
            time.sleep(0.3)
            display.click(window, *IRC_BUTTON)
            time.sleep(0.5)
            display.click(window, *CONNECT)
            if crowd.stdout.readline().strip() != "joined":
                game_memory.fail("the game did not join the crowd's lobby")
            game_memory.open_chat_window(display, window)
            game_memory.settle(game.pid, quiet_s=3)
            joined = report(game.pid, start, "in the lobby of %d members" % args.members)
            for hour in range(args.hours):
                began = time.monotonic()
                crowd.stdin.write("%d\n" % args.hour_lines)
                crowd.stdin.flush()
                if crowd.stdout.readline().strip() != "done":
                    game_memory.fail("the crowd stopped")
                game_memory.settle(game.pid)
                rss = report(game.pid, start, "after the lobby's hour %d (%.0f s)"
                             % (hour + 1, time.monotonic() - began))
                print("the lobby's hour %d against the lobby's start: %+.1f MB"
                      % (hour + 1, mb(rss - joined)), flush=True)
            if args.breakdown:
                startup_floor.print_breakdown(start_mappings,
                                              startup_floor.rss_by_mapping(game.pid),
                                              "after the lobby - at the start")
    finally:
        for p in (crowd, game, server):
            if p is not None:
                p.terminate()
                p.wait()
        display.close()
    print("load average after: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))


if __name__ == "__main__":
    main()
