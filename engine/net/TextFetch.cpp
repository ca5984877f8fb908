#include "engine/net/TextFetch.h"

namespace engine {

std::future<HttpTextResult> TextFetch::Start(const std::string& url, const HttpLimits& limits) {
    return std::async(std::launch::async, [url, limits] { return GetText(url, limits); });
}

void TextFetch::AbandonAll() {}

} // namespace engine
