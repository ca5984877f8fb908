#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Process.h"
#include "engine/services/InAppClient.h"
#include "engine/services/StoreOutcome.h"
#include "engine/services/StoreQueue.h"

namespace engine {

// The mobile services kit's in-app purchase service: hands out the store client (the
// desktop provider unless another one was installed), the record the desktop store
// keeps its transactions in, and the outcome switch it follows. Without an explicit
// outcome a run with a window waits for the player and a headless run approves.
class InAppService {
public:
    static std::shared_ptr<InAppClient> GetClient();
    static void Install(std::shared_ptr<InAppClient> client);

    // The settings file the desktop store keeps its record in; "" keeps it in memory.
    // Takes effect for the next client.
    static void UseRecordFile(const std::string& path);
    static std::shared_ptr<StoreQueue> Record();

    static void SetOutcome(StoreOutcome outcome);
    static StoreOutcome Outcome();

private:
    struct State {
        std::shared_ptr<InAppClient> client_;
        std::shared_ptr<StoreQueue> record_;
        std::string recordFile_;
        std::optional<StoreOutcome> outcome_;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
