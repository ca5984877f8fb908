#pragma once
#include <string>

namespace engine {

// The outcome of an initialisation or a load: a success, or an error with a message.
struct AdsResult {
    bool success = true;
    std::string message;

    static AdsResult Success() { return {true, {}}; }
    static AdsResult Error(std::string text) { return {false, std::move(text)}; }
    bool IsSuccess() const { return success; }
};

} // namespace engine
