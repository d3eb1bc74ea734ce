#!/usr/bin/env python3
"""murkle-services under load on loopback: how long a normal request takes while 1000
idle connections and a slow-drip client hold on (kept up for the whole run: whatever
the server cuts off is opened again), and the server's memory after 100,000 posted
device ids.

Usage: bench/services_load.py BUILD_DIR   (e.g. build/bench)
"""
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

IDLE = 1000
MEASURED = 60
POSTS = 100_000
POSTERS = 8


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def request(port, raw, timeout=30):
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
        s.sendall(raw)
        reply = b""
        while chunk := s.recv(65536):
            reply += chunk
    return reply


def hold_idle(port, stop):
    held = []
    while not stop.is_set():
        held = [c for c in held if not closed(c)]
        while len(held) < IDLE and not stop.is_set():
            try:
                held.append(socket.create_connection(("127.0.0.1", port), timeout=5))
            except OSError:
                time.sleep(0.01)
                break
        time.sleep(0.05)
    for c in held:
        c.close()


def closed(connection):
    """Whether the server has answered (a refusal) or closed; such a connection is let go."""
    connection.setblocking(False)
    try:
        connection.recv(1, socket.MSG_PEEK)
    except BlockingIOError:
        return False
    except OSError:
        pass
    connection.close()
    return True


def drip(port, stop):
    while not stop.is_set():
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=5) as s:
                for byte in b"GET /probe HTTP/1.1\r\nX-Slow: " + b"a" * 100000:
                    if stop.is_set():
                        return
                    s.send(bytes([byte]))
                    time.sleep(0.5)
        except OSError:
            pass


def post_many(port, count):
    for i in range(count):
        body = f"radio_id=9999&device_id=device-{i:08d}-{os.getpid()}".encode()
        request(port, b"POST /store-device-id HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                b"Content-Type: application/x-www-form-urlencoded\r\n"
                b"Content-Length: " + str(len(body)).encode() + b"\r\n\r\n" + body)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    port_file = tempfile.mktemp()
    server = subprocess.Popen([f"{build}/services/murkle-services", "--port", "0", "--port-file", port_file],
                              stdout=subprocess.DEVNULL)
    try:
        for _ in range(200):
            if os.path.exists(port_file):
                break
            time.sleep(0.05)
        port = int(open(port_file).read())
        stop = threading.Event()
        attackers = [threading.Thread(target=hold_idle, args=(port, stop)),
                     threading.Thread(target=drip, args=(port, stop))]
        for thread in attackers:
            thread.start()
        time.sleep(1)
        open_connections = len(os.listdir(f"/proc/{server.pid}/fd"))
        times = []
        for _ in range(MEASURED):
            start = time.monotonic()
            reply = request(port, b"GET /probe HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
            times.append(time.monotonic() - start)
            assert reply.startswith(b"HTTP/1.1 200"), reply[:40]
            time.sleep(0.1)
        stop.set()
        for thread in attackers:
            thread.join()
        times.sort()
        print(f"normal request with {IDLE} idle connections held and a slow drip "
              f"({open_connections} descriptors open at the server): "
              f"median {times[len(times) // 2] * 1000:.1f} ms, slowest {times[-1] * 1000:.1f} ms "
              f"of {MEASURED}")

        before = rss_kib(server.pid)
        posters = [threading.Thread(target=post_many, args=(port, POSTS // POSTERS)) for _ in range(POSTERS)]
        for thread in posters:
            thread.start()
        for i, thread in enumerate(posters):
            thread.join()
        after = rss_kib(server.pid)
        again = threading.Thread(target=post_many, args=(port, POSTS // 10))
        again.start()
        again.join()
        print(f"server memory (VmRSS): {before} KiB before {POSTS} posts, {after} KiB after, "
              f"{rss_kib(server.pid)} KiB after {POSTS // 10} more")
    finally:
        server.terminate()
        server.wait()
        if os.path.exists(port_file):
            os.remove(port_file)


if __name__ == "__main__":
    main()
