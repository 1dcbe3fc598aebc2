// Fontconfig keeps its configuration and pattern caches for the life of the process on purpose;
// the leak checker of sanitizer builds is told so, and nothing else is hidden.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
