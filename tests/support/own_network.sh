#!/bin/sh
# Runs a test in a network namespace of its own whose only interface is its loopback, brought up
# so that all of 127.0.0.0/8 (the sensor simulator's 127.0.0.2 too) is reachable. Its sockets then
# meet no other program: on the one machine-wide UDP port 5002 the kernel hands each datagram to
# the socket bound last, so a running copy of the program or another test run would take the
# test's discovery replies. CMake wraps a test in this only where it found, at configure time,
# that namespaces can be made here (root with unshare and ip).
exec unshare --net sh -c 'ip link set lo up && exec "$@"' own_network "$@"
