#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace brawler {

// A number from 0 to 99 shown as two digit images, tens first: 7 reads "07".
// numbers holds the ten digit sprites by digit.
class StageNumber : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<StageNumber> Instance;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};

    std::vector<std::string> numbers;
    engine::Ref<engine::Image> numberOne;
    engine::Ref<engine::Image> numberTwo;
    bool IsTest = false;
    int TestNumber = 69;

    void Awake() override;

    // number must lie in 0..99.
    void SetNumber(int number) const;

    // The ten built-in digit sprites "digit_0" .. "digit_9".
    static std::vector<std::string> DigitSprites();
};

} // namespace brawler
