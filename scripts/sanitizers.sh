# The second build of test.sh: the same sources built by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer (any undefined behaviour
# ends the test that meets it), and with libFuzzer's coverage, so that the
# fuzz targets of tests/fuzz link against the instrumented libraries.
# Sourced by test.sh; usable by hand:
#   source scripts/sanitizers.sh && build_sanitized && run_sanitized_tests

SANITIZE_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

# Configures and builds build-asan/ (tests and fuzz targets, no benchmarks).
build_sanitized() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS="$SANITIZE_FLAGS -fsanitize=fuzzer-no-link" \
    -DCMAKE_CXX_FLAGS="$SANITIZE_FLAGS -fsanitize=fuzzer-no-link" \
    -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE_FLAGS" \
    -DKORVANTA_TESTS=ON -DKORVANTA_FUZZ=ON -DKORVANTA_BENCH=OFF "$@"
  cmake --build build-asan -j"$(nproc)"
}

# Runs in build-asan/ every test but the end-to-end scripts, the content
# generators' Python tests (both the same as in build/) and the repeated
# race, the fuzz targets included. The programs that are not test programs (skin_render) take the
# leak suppressions from the environment.
run_sanitized_tests() {
  (
    cd build-asan
    export LSAN_OPTIONS="suppressions=$PWD/../tests/sanitizers/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1"
    # The same race run twice checks that a race repeats itself, which the
    # normal build shows; under the sanitizers it is the slowest test by far
    # and adds no code the other two circuit races do not run.
    ctest --output-on-failure -j"$(nproc)" --timeout 900 -LE 'e2e|tools' \
      -E '^CircuitRaces\.EveryCircuitRacesTheSameRaceTwice$'
  )
}
