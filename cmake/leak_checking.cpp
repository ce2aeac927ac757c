// Linked into every program of the sanitizer build, so that the leak check speaks only of our own memory.

// SDL unloads the graphics and sound drivers as it quits. What their globals held would then look leaked, by
// a module that no longer has a name to suppress it by.
extern "C" int dlclose(void*) { return 0; }

// These keep their connections and settings until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1\nleak:libasound\nleak:libfontconfig\n";
}
