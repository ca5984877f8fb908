/*
 * Splits a number into tens and units and puts the matching sprite on each image; Awake publishes
 * the component through Instance and can show TestNumber.
 */
#include "game/presentation/StageNumber.h"

namespace brawler {

void StageNumber::Awake() {
    Instance = this;
    if (IsTest) SetNumber(TestNumber);
}

void StageNumber::SetNumber(int number) const {
    const std::size_t tens = number > 9 ? std::size_t(number / 10) : 0;
    const std::size_t units = number > 9 ? std::size_t(number % 10) : std::size_t(number);
    // A missing image or a digit without a sprite is passed over.
    if (numberOne && tens < numbers.size()) numberOne->SetSprite(numbers[tens]);
    if (numberTwo && units < numbers.size()) numberTwo->SetSprite(numbers[units]);
}

std::vector<std::string> StageNumber::DigitSprites() {
    std::vector<std::string> out;
    for (int d = 0; d < 10; ++d) out.push_back("digit_" + std::to_string(d));
    return out;
}

} // namespace brawler
