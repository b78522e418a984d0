#!/usr/bin/env python3
"""A crowd in a test server's lobby, in a process of its own so that what it sends is not
counted in the memory of the program that measures.

    lobby_crowd.py PORT MEMBERS WATCHED

Connects MEMBERS members (m0, m1, ...) to 127.0.0.1:PORT, each joining #TarvoBrelo4 with the
key zd7, and prints "ready" once they are all in; then "joined" when WATCHED has joined the
lobby too. A line "LINES" on standard input then plays a busy lobby's traffic: LINES chat
lines from the members in turn, 100 a second, and every 10 lines a member leaves the lobby
and joins it again, every 25 one changes nickname and every 50 one quits the server and
comes back; at the end one member says "fine" and, once another has seen it (the server has
passed everything on), the crowd prints "done". Every member answers the server's PINGs
all along. Ends at the end of its input.
"""

import select
import selectors
import socket
import sys
import time

LOBBY = b"#TarvoBrelo4"


class Member:
    def __init__(self, crowd, nick):
        self.crowd, self.nick = crowd, nick
        self.buffer = b""
        self.joined = False
        self.sock = socket.create_connection(("127.0.0.1", crowd.port))
        self.sock.setblocking(False)
        crowd.selector.register(self.sock, selectors.EVENT_READ, self)
        self.send(b"NICK %s\r\nUSER crowd 0 * :lobby crowd\r\n" % nick)

    def send(self, data):
        self.sock.setblocking(True)
        self.sock.sendall(data)
        self.sock.setblocking(False)

    def read(self):
        try:
            data = self.sock.recv(1 << 16)
        except BlockingIOError:
            return
        if not data:
            self.crowd.selector.unregister(self.sock)
            self.sock.close()
            return
        self.buffer += data
        # Only the lines that ask for something are looked at: the rest is the lobby's chat.
        if b"PING" not in self.buffer and b" 376 " not in self.buffer and \
                b" 422 " not in self.buffer and b" 366 " not in self.buffer and \
                b" 433 " not in self.buffer and \
                b"JOIN" not in self.buffer and b"fine" not in self.buffer:
            self.buffer = self.buffer[self.buffer.rfind(b"\n") + 1:]
            return
        *lines, self.buffer = self.buffer.split(b"\n")
        for line in lines:
            words = line.split()
            if not words:
                continue
            if words[0] == b"PING":
                self.send(b"PONG " + b" ".join(words[1:]) + b"\r\n")
            elif len(words) > 1 and words[1] in (b"376", b"422"):
                self.send(b"JOIN " + LOBBY + b" zd7\r\n")
            elif len(words) > 1 and words[1] == b"366":
                self.joined = True
            elif len(words) > 1 and words[1] == b"433":
                # Back before the server let the old connection's nickname go.
                self.nick += b"_"
                self.send(b"NICK %s\r\n" % self.nick)
            elif len(words) > 2 and words[1] == b"JOIN":
                if words[0].lstrip(b":").split(b"!")[0].lower() == self.crowd.watched:
                    self.crowd.watched_in = True
            elif len(words) > 3 and words[1] == b"PRIVMSG" and words[3] == b":fine":
                self.crowd.fine_seen = True


class Crowd:
    def __init__(self, port, size, watched):
        self.port, self.watched = port, watched.lower().encode()
        self.selector = selectors.DefaultSelector()
        self.watched_in = self.fine_seen = False
        self.members = []
        for i in range(size):
            self.members.append(Member(self, b"m%d" % i))
            if i % 50 == 49:
                self.pump(0.05)  # registrations in batches, as a server's clients come

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            for key, _ in self.selector.select(left):
                key.data.read()

    def wait(self, what, condition, timeout=120):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                sys.exit("lobby_crowd: timed out waiting for " + what)
            self.pump(0.05)

    def traffic(self, lines):
        size = len(self.members)
        renamed = 0
        for i in range(lines):
            member = self.members[i % size]
            member.send(b"PRIVMSG %s :riga %d di una chiacchierata qualunque nella lobby, "
                        b"lunga quanto una frase normale\r\n" % (LOBBY, i))
            other = self.members[(i * 7 + 3) % size]
            if i % 10 == 9:
                other.send(b"PART %s :a dopo\r\nJOIN %s zd7\r\n" % (LOBBY, LOBBY))
            if i % 25 == 24:
                renamed += 1
                other.nick = b"r%d_%d" % (renamed, (i * 7 + 3) % size)
                other.send(b"NICK %s\r\n" % other.nick)
            if i % 50 == 49:
                # Quits and comes back under the same nickname.
                other.send(b"QUIT :torno subito\r\n")
                self.selector.unregister(other.sock)
                other.sock.close()
                self.members[(i * 7 + 3) % size] = Member(self, other.nick)
            self.pump(0.01)
        self.fine_seen = False
        self.members[1].send(b"PRIVMSG %s :fine\r\n" % LOBBY)
        self.wait("the last line", lambda: self.fine_seen)


def main():
    port, size, watched = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    crowd = Crowd(port, size, watched)
    crowd.wait("the members' joins", lambda: all(m.joined for m in crowd.members))
    print("ready", flush=True)
    crowd.wait("%s's join" % watched, lambda: crowd.watched_in, timeout=300)
    print("joined", flush=True)
    # The members keep answering while the commands wait.
    while True:
        crowd.pump(0.1)
        if select.select([sys.stdin], [], [], 0)[0]:
            command = sys.stdin.readline()
            if not command:
                return
            crowd.traffic(int(command))
            print("done", flush=True)


if __name__ == "__main__":
    main()
