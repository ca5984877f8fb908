#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace brawler {

// An image shown exactly while its flag is set (set in the builder; nothing in the
// game changes it).
class RemoteProtecting : public engine::Component {
public:
    bool checkprotected = false;
    engine::Ref<engine::GameObject> ProtectImg;

    void Update() override;
};

} // namespace brawler
