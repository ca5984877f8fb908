#pragma once
#include <string>

namespace engine {

// The answer of a store, game-service or sharing request: a success, or an error
// whose message says what went wrong in words a player could read.
struct ServiceResult {
    bool success = true;
    std::string message;

    static ServiceResult Success() { return {true, {}}; }
    static ServiceResult Error(std::string text) { return {false, std::move(text)}; }
    bool IsSuccess() const { return success; }
};

} // namespace engine
