#!/usr/bin/env bash
# Builds Kavri Quorix with AddressSanitizer and UBSan in build-asan/ and runs every test there.
# Exits non-zero when a test fails or a sanitizer reports an error or a leak. Extra arguments go
# to ctest (for example -R storage_ to run a subset).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
kq_install_packages
cd "$KQ_ROOT"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
# The same single X display as ./test serves the tests that open Qt Quick windows.
exec xvfb-run -a -s "-screen 0 1600x1000x24" ctest --preset asan -j "$jobs" "$@"
