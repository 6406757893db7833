// Leak-check settings for sanitizer builds. Fontconfig links its caches by
// encoded offsets that the leak checker cannot follow, so everything it keeps
// for the life of the process would be reported as lost.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
