#include "engine/services/InAppService.h"

#include <SDL.h>

#include "engine/services/DesktopInAppClient.h"
#include "engine/services/PurchaseSheet.h"

namespace engine {

std::shared_ptr<InAppClient> InAppService::GetClient() {
    if (!client_) client_ = std::make_shared<DesktopInAppClient>(Record(), [] { return Outcome(); });
    return client_;
}

void InAppService::Install(std::shared_ptr<InAppClient> client) { client_ = std::move(client); }

void InAppService::UseRecordFile(const std::string& path) {
    recordFile_ = path;
    record_.reset();
}

std::shared_ptr<StoreQueue> InAppService::Record() {
    if (!record_) record_ = recordFile_.empty() ? StoreQueue::InMemory() : StoreQueue::OpenFile(recordFile_);
    return record_;
}

void InAppService::SetOutcome(StoreOutcome outcome) { outcome_ = outcome; }

StoreOutcome InAppService::Outcome() {
    if (outcome_) return *outcome_;
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 ? StoreOutcome::Interactive : StoreOutcome::Approve;
}

void InAppService::Reset() {
    client_.reset();
    record_.reset();
    recordFile_.clear();
    outcome_.reset();
    PurchaseSheet::CloseAll();
}

} // namespace engine
