#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"

namespace brawler {

// The count of free-coin videos left (0 to 10), kept under "FreeAdsNumber" and
// shared by every scene: one instance, kept across scene loads.
class DataManager : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<DataManager> Instance;
        engine::Event<int> FreeAdNumberUpdated;
    };

public:
    static constexpr const char* KEY = "FreeAdsNumber";
    static constexpr int MAX_FREE_ADS = 10;
    static constexpr engine::PerProcess<&State::Instance> Instance{};
    static constexpr engine::PerProcess<&State::FreeAdNumberUpdated> FreeAdNumberUpdated{};

    int initialFreeAdNumber = 10;

    int FreeAdNumber() const { return freeAdNumber_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddFreeAdNumber(int amount);
    void RemoveFreeAdNumber(int amount);
    void ResetFreeAds();

private:
    void Load();
    void Store(int count);

    int freeAdNumber_ = 10;
    bool loaded_ = false;
};

} // namespace brawler
