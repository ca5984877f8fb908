/*
 * Holds the process-wide store client, its transaction record and the outcome switch, creating
 * client and record on first use.
 */
#include "engine/services/InAppService.h"

#include <SDL.h>

#include "engine/services/DesktopInAppClient.h"
#include "engine/services/PurchaseSheet.h"

namespace engine {

std::shared_ptr<InAppClient> InAppService::GetClient() {
    // The lambda reads the switch at each call, so a later SetOutcome reaches an existing client.
    if (!S().client_) S().client_ = std::make_shared<DesktopInAppClient>(Record(), [] { return Outcome(); });
    return S().client_;
}

void InAppService::Install(std::shared_ptr<InAppClient> client) { S().client_ = std::move(client); }

void InAppService::UseRecordFile(const std::string& path) {
    S().recordFile_ = path;
    // Dropped so that the next Record call opens the new path.
    S().record_.reset();
}

std::shared_ptr<StoreQueue> InAppService::Record() {
    if (!S().record_) S().record_ = S().recordFile_.empty() ? StoreQueue::InMemory() : StoreQueue::OpenFile(S().recordFile_);
    return S().record_;
}

void InAppService::SetOutcome(StoreOutcome outcome) { S().outcome_ = outcome; }

StoreOutcome InAppService::Outcome() {
    if (S().outcome_) return *S().outcome_;
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 ? StoreOutcome::Interactive : StoreOutcome::Approve;
}

} // namespace engine
