#pragma once
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

namespace testing_support {

// What every test starts from: a new process reading the source tree's assets, its
// generator seeded.
inline void FreshProcess() {
    engine::Process::Restart();
    engine::Resources::SetRoot(BRAWLER_SOURCE_ASSETS);
    engine::Random::Seed(1);
}

} // namespace testing_support
