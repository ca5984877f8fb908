#pragma once
#include <optional>
#include <string>

namespace store_test {

// Sets (or, for nullptr, removes) an environment variable for one test and puts the
// old value back when it goes.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

} // namespace store_test
