#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/EventID.h"

namespace brawler {

// Calls a scene-bound list of actions whenever its hub event is posted.
class ObserverListener : public engine::Component {
public:
    EventID eventID = EventID::EnemyDead;
    std::vector<std::function<void()>> funEvent;

    void Awake() override;
    void OnDestroy() override;
    void OnCallBack(engine::Object* obj);
};

} // namespace brawler
