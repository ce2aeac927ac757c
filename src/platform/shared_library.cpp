/*
 * Opens a library by name and looks up its functions, with one flag for whether everything was
 * found.
 */
#include "platform/shared_library.h"

#include <utility>

#include <dlfcn.h>

#include "platform/log.h"

namespace nine::platform {

SharedLibrary::SharedLibrary(const char* file) : handle(dlopen(file, RTLD_LAZY)), loaded(handle) {
  if (!loaded) LogWarning("A library could not be loaded: {}", dlerror());
}

void* SharedLibrary::Find(const char* function) {
  void* address = handle ? dlsym(handle, function) : nullptr;
  // Clearing the flag here lets only the first failure warn.
  if (!address && std::exchange(loaded, false)) LogWarning("A library is too old: it lacks {}", function);
  return address;
}

}  // namespace nine::platform
