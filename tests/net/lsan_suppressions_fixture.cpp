// Leak reports that come from the system's libraries rather than from the
// program, for sanitizer builds of the network tests: fontconfig keeps a small
// cache for the life of the process. The leak checker asks for this list
// itself; in other builds nothing calls it.

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
