#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
lk_install "${LK_BUILD_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLK_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/leistungskontor "$@"
