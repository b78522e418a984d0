#!/usr/bin/env python3
"""A member of a test server's lobby who talks on command, in a process of its own so that
what it sends is not counted in the memory of the program that measures.

    lobby_talker.py PORT NICK [MEMBER]

Registers as NICK on 127.0.0.1:PORT and joins #TarvoBrelo4 with the key zd7, then prints
"ready" (once MEMBER, when given, is in the lobby too). Each line on standard input "FROM TO BURST PAUSE_MS" sends the chat lines FROM..TO-1
to the lobby, BURST at a time with PAUSE_MS between bursts, and prints "sent". Answers the
server's PINGs meanwhile. Ends at the end of its input.
"""

import socket
import sys
import threading
import time


def chat_line(i):
    return ("PRIVMSG #TarvoBrelo4 :riga %d di una chiacchierata qualunque nella lobby, "
            "lunga quanto una frase normale\r\n" % i).encode()


def main():
    port, nick = int(sys.argv[1]), sys.argv[2]
    member = sys.argv[3].lower().encode() if len(sys.argv) > 3 else None
    sock = socket.create_connection(("127.0.0.1", port))
    joined = threading.Event()
    member_in = threading.Event()
    if member is None:
        member_in.set()

    def read():
        buffer = b""
        while True:
            data = sock.recv(65536)
            if not data:
                return
            buffer += data
            while b"\n" in buffer:
                line, buffer = buffer.split(b"\n", 1)
                words = line.split()
                if words and words[0] == b"PING":
                    sock.sendall(b"PONG " + b" ".join(words[1:]) + b"\r\n")
                elif len(words) > 1 and words[1] in (b"376", b"422"):
                    sock.sendall(b"JOIN #TarvoBrelo4 zd7\r\n")
                elif len(words) > 1 and words[1] == b"366":
                    joined.set()
                elif len(words) > 5 and words[1] == b"353" and member is not None:
                    names = [w.lstrip(b":@+").lower() for w in words[5:]]
                    if member in names:
                        member_in.set()
                elif len(words) > 2 and words[1] == b"JOIN" and member is not None:
                    if words[0].lstrip(b":").split(b"!")[0].lower() == member:
                        member_in.set()

    threading.Thread(target=read, daemon=True).start()
    sock.sendall(("NICK %s\r\nUSER talker 0 * :lobby talker\r\n" % nick).encode())
    if not joined.wait(10):
        sys.exit("no lobby join")
    if not member_in.wait(30):
        sys.exit("%s did not join the lobby" % member.decode())
    print("ready", flush=True)
    for command in sys.stdin:
        first, last, burst, pause_ms = (int(w) for w in command.split())
        for start in range(first, last, burst):
            sock.sendall(b"".join(chat_line(i) for i in range(start, min(last, start + burst))))
            time.sleep(pause_ms / 1000.0)
        print("sent", flush=True)


if __name__ == "__main__":
    main()
