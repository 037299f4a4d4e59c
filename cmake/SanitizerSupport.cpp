// Linked into sanitizer builds only, to keep LeakSanitizer working beside the system's libraries.

/// The driver keeps caches in its globals and never frees them. Were it unloaded with the window, LeakSanitizer
/// would lose sight of those globals and report the caches as our leaks.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/)
{
    return 0;
}

/// GCC 12's runtime guesses the extent of a loaded library's thread-local storage, and now and then crashes on a
/// wrong guess while it looks for leaks. Without the guess it still finds that storage, as the loader's allocation.
extern "C" [[gnu::visibility("default"), gnu::weak]] const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

/// SDL talks to the desktop through D-Bus, whose library keeps a buffer to the end of the process.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
