#!/usr/bin/env bash
# Installs what the build needs when it is missing, then configures and builds.
# Sourced by ./test and ./run; expects to run from the repository root.
set -euo pipefail

tq_packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
             qt6-base-dev qt6-base-dev-tools libgl-dev nlohmann-json3-dev libcli11-dev
             xvfb xauth clang clang-format libfontconfig1 fonts-dejavu-core
             desktop-file-utils appstream dpkg-dev file)

tq_missing_packages() {
    local missing=()
    for p in "${tq_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    echo "${missing[@]:-}"
}

tq_install() {
    local missing
    missing=$(tq_missing_packages)
    [ -z "$missing" ] && return 0
    echo "Installing build dependencies: $missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

tq_build() {
    tq_install
    cmake --preset default >/dev/null
    cmake --build --preset default "$@"
}
