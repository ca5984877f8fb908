#include "game/presentation/BackgroundController.h"

#include <ctime>
#include <string>

#include "engine/core/Log.h"

namespace brawler {
namespace {

// An empty list is an authoring error; it must not divide by zero all the same.
int Wrap(int index, int count) {
    if (count <= 0) return 0;
    const int m = index % count;
    return m < 0 ? m + count : m;
}

} // namespace

int BackgroundController::LocalDayOfMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

void BackgroundController::Awake() {
    const int count = int(backgrounds.size());
    const std::function<int()>& today = dayOfMonth;
    const int day = today ? today() : LocalDayOfMonth();
    int index = Wrap(day, count);
    if (weather) {
        if (engine::GameObject* layer = weather->Child(std::size_t(index))) layer->SetActive(true);
    }
    engine::Log::Info("Day: " + std::to_string(index));
    // A fixed backdrop (a scene that wants its own look) keeps the day's weather.
    if (showFixed) index = fixedIndex;
    ShowBackground(index);
}

void BackgroundController::ShowBackground(int index) {
    const int count = int(backgrounds.size());
    const int shown = Wrap(index, count);
    for (int i = 0; i < count; ++i)
        if (backgrounds[std::size_t(i)]) backgrounds[std::size_t(i)]->SetActive(i == shown);
}

} // namespace brawler
