#!/usr/bin/env python3
"""Binds a fresh UDP socket to 0.0.0.0:5002, with address sharing, every half second, as a
running copy of the program or a second test run would: on Linux the kernel hands each datagram
for the port to the socket bound last. Runs the given command meanwhile and exits with its exit
code, so that tests can be shown to pass beside such a program:

    scripts/contend_discovery_port.py ctest --test-dir build -R 'devices_ipdiscovery|hardware_endtoend'

Only the wildcard address of this machine is bound; nothing is sent."""
import socket
import subprocess
import sys
import threading

PORT = 5002
KEEP = 8  # sockets kept open at once; the oldest is closed when a new one is bound


def contend(stop: threading.Event, counts: list) -> None:
    sockets = []
    while not stop.is_set():
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.setblocking(False)
        try:
            s.bind(("0.0.0.0", PORT))
            sockets.append(s)
            counts[0] += 1
        except OSError as e:
            counts[1] += 1
            print(f"contend_discovery_port: bind failed: {e}", file=sys.stderr)
            s.close()
        # Whatever reaches our sockets is read and dropped, as a program that ignores it would.
        for held in sockets:
            try:
                while held.recv(2048):
                    counts[2] += 1
            except BlockingIOError:
                pass
        while len(sockets) > KEEP:
            sockets.pop(0).close()
        stop.wait(0.5)
    for held in sockets:
        held.close()


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    stop = threading.Event()
    counts = [0, 0, 0]  # bound, failed, datagrams taken
    thread = threading.Thread(target=contend, args=(stop, counts), daemon=True)
    thread.start()
    try:
        result = subprocess.call(sys.argv[1:])
    finally:
        stop.set()
        thread.join()
    print(f"contend_discovery_port: {counts[0]} sockets bound to 0.0.0.0:{PORT}, {counts[1]} binds failed, "
          f"{counts[2]} datagrams taken from the tests", file=sys.stderr)
    return result


if __name__ == "__main__":
    sys.exit(main())
