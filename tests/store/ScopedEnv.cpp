/*
 * Gives an environment variable a value for an object's lifetime, keeping "not set" apart from
 * "set to an empty string" when restoring.
 */
#include "store/ScopedEnv.h"

#include <cstdlib>

namespace store_test {

namespace {

void Put(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

} // namespace

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before Put, since changing the variable may invalidate getenv's pointer.
    if (const char* old = std::getenv(name)) previous_ = old;
    Put(name_, value ? std::optional<std::string>(value) : std::nullopt);
}

ScopedEnv::~ScopedEnv() {
    Put(name_, previous_);
}

} // namespace store_test
