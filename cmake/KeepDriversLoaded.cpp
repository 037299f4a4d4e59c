// Linked into sanitizer builds only. The GL driver keeps caches in its globals and never frees them; were it
// unloaded with the window, LeakSanitizer would lose sight of those globals and report the caches as our leaks.

extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/)
{
    return 0;
}
