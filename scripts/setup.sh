#!/usr/bin/env bash
# Shared by ./run and ./test: installs the missing Debian packages, configures and builds.
set -euo pipefail

KQ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KQ_BUILD="${KQ_BUILD:-$KQ_ROOT/build}"

KQ_PACKAGES=(
    build-essential cmake pkg-config
    qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev libqt5sql5-sqlite qtmultimedia5-dev
    libqt5svg5-dev qttools5-dev qttools5-dev-tools qml-module-qtquick2 qml-module-qtquick-controls2
    qml-module-qtquick-templates2 qml-module-qtquick-layouts qml-module-qtquick-window2
    qml-module-qtqml-models2 qml-module-qtmultimedia qml-module-qttest qml-module-qtquick-dialogs
    qml-module-qt-labs-platform qml-module-qt-labs-qmlmodels
    libusb-1.0-0-dev libgsf-1-dev zlib1g-dev libbenchmark-dev
    xvfb xauth libgl1-mesa-dri libglx-mesa0 libegl-mesa0
    sqlite3 libgsf-bin python3 ccache poppler-utils imagemagick xdotool iproute2
    # The Japanese and Chinese interface texts: without a CJK font of its own the machine has at most a
    # fallback that comes as a mere recommendation of another package and has no bold face.
    fonts-noto-cjk
)

kq_install_packages() {
    local missing=()
    local p
    for p in "${KQ_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "error: these Debian packages are missing and installing them needs root:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

kq_build() {
    local jobs
    jobs="$(nproc 2>/dev/null || echo 2)"
    if [ ! -f "$KQ_BUILD/CMakeCache.txt" ]; then
        cmake -S "$KQ_ROOT" -B "$KQ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$KQ_BUILD" -j "$jobs"
}

# ccache shares its results between clones in different folders: paths below the checkout are
# hashed relative to it, and the build folder's own path is left out.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$KQ_ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

# Nothing the program or its tests send may leave this machine.
export KAVRI_DISCOVERY_HOSTS="${KAVRI_DISCOVERY_HOSTS:-127.0.0.2}"
