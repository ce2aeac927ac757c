// A library that is loaded when it is first wanted. The web, sound and picture libraries bring sixty more
// with them, and linking to those would hold up every start, mostly for nothing.
#pragma once

namespace nine::platform {

// It stays loaded until the process ends. Derive from it, and list the functions with NINE_IMPORT.
class SharedLibrary {
 public:
  // False, with a warning in the log, if the library or one of its functions is missing. Then call none.
  bool IsLoaded() const { return loaded; }

 protected:
  explicit SharedLibrary(const char* file);
  void* Find(const char* function);

 private:
  void* handle;
  bool loaded;
};

// A member with the name and the type that the library's header gives the function.
#define NINE_IMPORT(function) \
  decltype(&::function) function = reinterpret_cast<decltype(&::function)>(Find(#function))

}  // namespace nine::platform
