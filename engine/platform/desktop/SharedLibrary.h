#pragma once
#include <optional>
#include <string>

namespace engine {

// A shared library the program opens by its file name while it runs, rather than
// having the system load it at start. Never closed: what it starts (threads, exit
// handlers) may run until the program ends.
class SharedLibrary {
public:
    // The library, or nothing with "Cannot load <file>: <reason>" in error.
    static std::optional<SharedLibrary> Open(const char* file, std::string& error);

    // The address of a function or variable it defines; null if it has none.
    void* Find(const char* symbol) const;

private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}

    void* handle_; // the system's, never closed
};

} // namespace engine
