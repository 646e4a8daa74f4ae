// Linked into every program that is built with a sanitizer. The environment still overrides these.

// A failed assertion prints its stack.
// The runtime of GCC 12 guesses the bounds of a loaded library's thread-local block, now and then wrongly, and the leak
// check then crashes on them at exit. Such blocks still count as reachable, since the loader allocates them.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:handle_abort=1";
}

extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
