// Linked into every test program: the options the sanitizer build's
// runtimes read at start (a build without sanitizers never calls these).
// The suppressions live in the checked-in file; ASAN_OPTIONS, LSAN_OPTIONS
// and UBSAN_OPTIONS given in the environment still come on top.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" KORVANTA_SOURCE_DIR "/tests/sanitizers/lsan.supp:print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
