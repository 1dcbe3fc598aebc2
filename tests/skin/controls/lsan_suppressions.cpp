// Fontconfig keeps a few internal allocations after FcFini; they are not ours to free. The leak
// checker of sanitizer builds asks this function for its suppressions.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
