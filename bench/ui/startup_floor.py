#!/usr/bin/python3
"""The game's start against the floor of a Qt Widgets program: two bare windows built with the
same flags, started side by side, alternately, on one X server: bench_bare_window, a window
with a title and nothing in it, which draws no text and never opens a font, and
bench_bare_text_window, the usual first Widgets program, a label and a push button in a
layout, which draws text as every Widgets program does.

    startup_floor.py [--runs 5] [--settle 3] [--game EXE] [--bare EXE] [--bare-text EXE]
        (defaults build/release/ui/tarvoquinzo4, build/release/bench/ui/bench_bare_window and
        build/release/bench/ui/bench_bare_text_window)

Each run starts the programs one after the other (in one order in odd runs, in the reverse
order in even ones), each in a settings folder of its own that starts empty, as at a first
start, and for each takes:

- the time to the map: from just before the program is started (fork and exec included) to
  the moment its window is viewable on the X server (the window manager's frame mapped
  with the window inside it), seen from the X server's MapNotify events, not by polling;
- the resident memory `settle` seconds after that: VmRSS from /proc/PID/status, what the
  process holds in memory, its own pages and the pages of the libraries and files it has
  touched. RSS rather than PSS: the two programs run alone in turn, so a page of a library
  that only one of them touches counts in full for it, as it costs the system when nothing
  else shares it; PSS would divide the Qt libraries' pages by whatever other Qt programs
  the machine runs at that moment (the builds and tests beside), and the figure would
  follow the machine's load rather than the program. PSS (from smaps_rollup) and the
  anonymous, file and shared parts of RSS are printed beside it.

--before EXE measures another build of the game (an older commit's) in the same runs. It
prints the medians, the ratios to both bare windows and checks the game's against
--memory-ratio (1.10) and --map-ratio (1.15), for each floor; the status is 1 when a ratio to
the floor that --floor names (the text window, by default) is over. --breakdown prints, by
mapping, what the game holds over each floor and what the text window holds over the
title-only one. The X server is a private
Xvfb with Openbox; the environment is the same for both programs: no session bus (so no
accessibility bridge, as in a session without assistive technology), the caller's locale.
Needs xvfb, openbox and python3-xlib.
"""

import argparse
import os
import re
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, error

GAME_TITLE = "Tarvo Quinzo 4"
BARE_TITLE = "Bare window"
BARE_TEXT_TITLE = "Bare text window"
TIMEOUT = 30.0


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(2)


class Screen:
    """A private Xvfb with Openbox, watched for the top-level windows' maps."""

    def __init__(self, size):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                      size + "x24", "-nolisten", "tcp"],
                                     pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as f:
            number = f.readline().decode().strip()
        if not number:
            fail("Xvfb did not start")
        self.name = ":" + number
        self.env = dict(os.environ, DISPLAY=self.name)
        self.wm = subprocess.Popen(["openbox", "--config-file", os.devnull], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.dpy = display.Display(self.name)
        self.root = self.dpy.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.dpy.sync()
        # Openbox is running once it has made its own window on the root.
        deadline = time.monotonic() + TIMEOUT
        while not self.root.get_full_property(self.dpy.intern_atom("_NET_SUPPORTING_WM_CHECK"),
                                              X.AnyPropertyType):
            if time.monotonic() > deadline:
                fail("Openbox did not start")
            time.sleep(0.05)

    def find_viewable(self, window, title, depth=0):
        """The window named title in window's tree, if it is viewable."""
        try:
            if window.get_wm_name() == title:
                return window.get_attributes().map_state == X.IsViewable
            if depth < 3:
                for child in window.query_tree().children:
                    if self.find_viewable(child, title, depth + 1):
                        return True
        except error.BadWindow:
            pass  # gone meanwhile
        return False

    def wait_for_map(self, title, process):
        """The time (monotonic) at which a window named title became viewable: checked at
        every map of a window on the root (Openbox's frames, or the window itself)."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            if process.poll() is not None:
                fail("the program ended with status %d before its window was mapped"
                     % process.returncode)
            while self.dpy.pending_events():
                event = self.dpy.next_event()
                if event.type == X.MapNotify and self.find_viewable(event.window, title):
                    return time.monotonic()
            select.select([self.dpy.fileno()], [], [], 0.05)
        fail("no window named %r was mapped" % title)

    def close(self):
        for p in (self.wm, self.xvfb):
            p.terminate()
            p.wait()


def status_kb(pid):
    values = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "RssAnon", "RssFile", "RssShmem"):
                values[key] = int(rest.split()[0])
    with open("/proc/%d/smaps_rollup" % pid) as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key == "Pss":
                values["Pss"] = int(rest.split()[0])
    return values


def rss_by_mapping(pid):
    """Resident kB by what is mapped: each file (a library, a font, a translation) by its
    name, the heap, the thread stacks and the other anonymous memory together."""
    kinds = {}
    name = None
    with open("/proc/%d/smaps" % pid) as f:
        for line in f:
            words = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                name = words[5] if len(words) > 5 else "[anonymous]"
                if name.startswith("/memfd:") or name.startswith("/SYSV"):
                    name = "[shared memory]"
            elif words[0] == "Rss:":
                kinds[name] = kinds.get(name, 0) + int(words[1])
    return kinds


def print_breakdown(bare, game, what):
    """What game holds beyond bare, mapping by mapping (kB)."""
    print("resident kB, %s, by mapping (over 64 kB either way):" % what)
    rows = []
    for name in set(bare) | set(game):
        difference = game.get(name, 0) - bare.get(name, 0)
        if abs(difference) > 64:
            rows.append((difference, name))
    for difference, name in sorted(rows, reverse=True):
        print("  %+7d  %s" % (difference, name))
    print("  %+7d  in all" % (sum(game.values()) - sum(bare.values())))


def run_once(screen, executable, title, settle, folder):
    """Starts executable, waits for its window and settle seconds; returns the ms to the
    map and the memory figures in kB."""
    config = tempfile.mkdtemp(dir=folder)
    env = dict(screen.env, XDG_CONFIG_HOME=config, QT_QPA_PLATFORM="xcb")
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    screen.dpy.sync()
    while screen.dpy.pending_events():  # maps of earlier runs
        screen.dpy.next_event()
    start = time.monotonic()
    process = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        mapped = screen.wait_for_map(title, process)
        time.sleep(settle)
        memory = status_kb(process.pid)
        memory["mappings"] = rss_by_mapping(process.pid)
    finally:
        process.terminate()
        process.wait()
    shutil.rmtree(config, ignore_errors=True)
    return (mapped - start) * 1000.0, memory


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--game", default="build/release/ui/tarvoquinzo4")
    parser.add_argument("--bare", default="build/release/bench/ui/bench_bare_window")
    parser.add_argument("--bare-text", default="build/release/bench/ui/bench_bare_text_window")
    parser.add_argument("--floor", choices=("text", "bare"), default="text",
                        help="the floor whose ratios set the status: the text window (a label "
                        "and a button) or the title-only one")
    parser.add_argument("--before", metavar="EXE",
                        help="another build of the game (an older commit's), measured in the same "
                        "runs, its ratios printed beside")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--settle", type=float, default=3.0,
                        help="seconds from the map to the memory's reading")
    parser.add_argument("--screen", default="1280x1024")
    parser.add_argument("--memory-ratio", type=float, default=1.10)
    parser.add_argument("--map-ratio", type=float, default=1.15)
    parser.add_argument("--breakdown", action="store_true",
                        help="print where the memory over the bare window's is, by mapping")
    args = parser.parse_args()
    for exe in (args.game, args.bare, args.bare_text):
        if not os.access(exe, os.X_OK):
            fail("%s is not built (cmake --build --preset release)" % exe)

    print("load average before: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
    screen = Screen(args.screen)
    programs = [("bare", args.bare, BARE_TITLE), ("text", args.bare_text, BARE_TEXT_TITLE),
                ("game", args.game, GAME_TITLE)]
    if args.before:
        programs.insert(1, ("before", args.before, GAME_TITLE))
    figures = {name: [] for name, _, _ in programs}
    try:
        with tempfile.TemporaryDirectory() as folder:
            # One start of each that is not counted: the libraries and fonts in the page cache.
            for _, exe, title in programs:
                run_once(screen, exe, title, 0.2, folder)
            for run in range(args.runs):
                order = programs if run % 2 == 0 else list(reversed(programs))
                for name, exe, title in order:
                    ms, memory = run_once(screen, exe, title, args.settle, folder)
                    figures[name].append((ms, memory))
                    print("run %d %-6s map %6.1f ms  RSS %6.1f MB  (anon %.1f, file %.1f, "
                          "shmem %.1f; PSS %.1f)"
                          % (run + 1, name, ms, memory["VmRSS"] / 1024.0,
                             memory["RssAnon"] / 1024.0, memory["RssFile"] / 1024.0,
                             memory["RssShmem"] / 1024.0, memory["Pss"] / 1024.0), flush=True)
    finally:
        screen.close()
    print("load average after: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))

    def median(name, pick):
        return statistics.median(pick(f) for f in figures[name])

    rss = {n: median(n, lambda f: f[1]["VmRSS"]) / 1024.0 for n in figures}
    anon = {n: median(n, lambda f: f[1]["RssAnon"]) / 1024.0 for n in figures}
    map_ms = {n: median(n, lambda f: f[0]) for n in figures}
    print("median of %d runs (bare: the title-only window; text: the label and button):"
          % args.runs)
    for name in figures:
        print("  %-6s %5.1f MB (anon %.1f)  %5.1f ms to the map  ratios to bare %.3f memory, "
              "%.3f map; to text %.3f memory, %.3f map"
              % (name, rss[name], anon[name], map_ms[name], rss[name] / rss["bare"],
                 map_ms[name] / map_ms["bare"], rss[name] / rss["text"],
                 map_ms[name] / map_ms["text"]))
    if args.breakdown:
        last = {name: figures[name][-1][1]["mappings"] for name in figures}
        print_breakdown(last["bare"], last["game"], "game - bare, the last run")
        print_breakdown(last["text"], last["game"], "game - text, the last run")
        print_breakdown(last["bare"], last["text"], "text - bare, the last run")
    met = True
    for floor in ("bare", "text"):
        memory_ratio = rss["game"] / rss[floor]
        map_ratio = map_ms["game"] / map_ms[floor]
        print("against %s: memory ratio %.3f (%+.1f MB, goal <= %.2f): %s; map time ratio %.3f "
              "(goal <= %.2f): %s"
              % (floor, memory_ratio, rss["game"] - rss[floor], args.memory_ratio,
                 "ok" if memory_ratio <= args.memory_ratio else "OVER", map_ratio,
                 args.map_ratio, "ok" if map_ratio <= args.map_ratio else "OVER"))
        if floor == args.floor:
            met = memory_ratio <= args.memory_ratio and map_ratio <= args.map_ratio
    return 0 if met else 1

if __name__ == "__main__":
    sys.exit(main())
