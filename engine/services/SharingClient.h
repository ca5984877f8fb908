#pragma once
#include <functional>

#include "engine/services/ServiceResult.h"
#include "engine/services/ShareContent.h"

namespace engine {

// The mobile services kit's sharing client: opens the system share sheet with some
// content and reports, later, whether the player shared it.
class SharingClient {
public:
    using Callback = std::function<void(const ServiceResult&)>;
    virtual ~SharingClient() = default;
    virtual void ShowShareSheet(const ShareContent& content, Callback done) = 0;
};

} // namespace engine
