#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
lk_install "${LK_BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev googletest poppler-utils clang libclang-rt-14-dev
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DLK_SANITIZE=ON >/dev/null
cmake --build build-test -j"$(nproc)"
(cd build-test && ctest -j"$(nproc)" --output-on-failure)

# The program linked with link-time optimisation, where the linker sees every type: two
# different types of one name (which crash at run time when one's inline destructor
# runs on the other) fail the build. Unoptimised, as only the check at the link counts.
cmake -S . -B build-lto -DCMAKE_BUILD_TYPE= -DLK_TESTS=OFF -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=OFF \
  -DCMAKE_CXX_FLAGS="-O0 -flto=auto -Wodr -Werror=odr" \
  -DCMAKE_EXE_LINKER_FLAGS="-O0 -flto=auto -Wodr -Werror=odr" >/dev/null
cmake --build build-lto -j"$(nproc)" --target leistungskontor
echo "Link-time check: no type is defined twice"

# Each fuzz target runs for a minute, built by clang with libFuzzer (installed above): the
# database reader, the points import's file check, the phrase library reader, the list
# import and the parameter file reader. Each keeps its corpus of found inputs in build-fuzz.
if [ -d fuzz ] && ls fuzz/*.cpp >/dev/null 2>&1; then
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLK_TESTS=OFF -DLK_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j"$(nproc)" --target fuzz_datenbank fuzz_punkteimport fuzz_formulierungen \
    fuzz_importliste fuzz_parameterdatei
  for ziel in datenbank:corpus punkteimport:corpus-punkte formulierungen:corpus-formulierungen \
              importliste:corpus-importliste parameterdatei:corpus-parameter; do
    name=${ziel%%:*} korpus=${ziel#*:}
    mkdir -p "build-fuzz/$korpus"
    ./build-fuzz/fuzz/fuzz_$name -max_total_time=60 -timeout=10 -rss_limit_mb=4096 \
      "build-fuzz/$korpus" "fuzz/$korpus" 2>&1 | tail -n 5
    echo "Fuzzing of fuzz_$name: no crash in 60 seconds"
  done
fi
