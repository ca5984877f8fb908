#include "engine/platform/desktop/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

std::optional<SharedLibrary> SharedLibrary::Open(const char* file, std::string& error) {
    // Lazy binding: of the thousands of functions a library like SDL has, a run calls
    // a few dozen, and only those are bound.
    void* handle = dlopen(file, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = std::string("Cannot load ") + file + ": " + (reason ? reason : "unknown reason");
        return std::nullopt;
    }
    return SharedLibrary(handle);
}

void* SharedLibrary::Find(const char* symbol) const { return dlsym(handle_, symbol); }

} // namespace engine
