// Linked into the programs of a sanitized build.

// SDL talks to the desktop's message bus, whose library keeps a buffer that nobody can free. The sound file library,
// opening a clip whose decoder setup is damaged (which the asset check must find), gives up without freeing the
// stream's description that it had begun to fill.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:vorbis_info_init\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
