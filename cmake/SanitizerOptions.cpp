// Linked into every program of a sanitizer build, so that a report fails a run however it was started. The usual
// variables still override these: UBSAN_OPTIONS=halt_on_error=0 lists every finding of a run.

// The leak checker's record of the dynamic thread-local blocks of loaded plugins can hold a stale address, and
// reading it at exit brought the checker down now and then with "Tracer caught signal 11". Without that record the
// static thread-local blocks, stacks and heap are still searched.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

// Qt's software renderer does not free the textures that are still cached when its window goes, and its HTTP
// thread may end before it has freed a request. On a real display the system's message-bus library keeps a buffer
// that nothing frees before exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QSGTexture::QSGTexture\nleak:libQt6Network.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
