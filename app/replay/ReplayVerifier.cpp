#include "app/replay/ReplayVerifier.h"

#include "app/FrameStepper.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayPlayer.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioFactory.h"
#include "engine/core/AssetError.h"
#include "engine/core/Process.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderServer.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameInfo.h"
#include "game/core/RunTimeLoader.h"
#include "game/core/Wallet.h"
#include "game/scenes/GameSetup.h"

namespace brawler {

Replay::Outcome ReplayVerifier::PlayBack(const Replay& replay) {
    const std::filesystem::path assets = engine::Resources::Root();
    engine::Process::Scope fresh;
    engine::Resources::SetRoot(assets);
    engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>());
    engine::RenderServer::Install(std::make_unique<engine::NullRenderer>());
    engine::AudioBackend::Install(engine::CreateAudioBackend(true));

    auto world = engine::FrameLoop::CreateWorld();
    GameSetup::RegisterAll();
    const std::string scene = ReplayPlayer::Start(replay);
    engine::SceneManager::LoadNow(*world, scene);
    RunTimeLoader::LoadManagers();
    const Wallet::Coins before = Wallet::Balance();

    ReplayPlayer player(replay);
    while (!player.Finished()) {
        const float dt = player.FrameTime();
        FrameStepper::Step(*world, dt, [&player] { player.FeedFrame(); });
    }
    // Read as a run's report reads them: the result before the scene goes, the coins
    // and the wave once its teardown has credited what was pending.
    Replay::Outcome reached;
    reached.result = GameSetup::Result();
    reached.level = GameSetup::Level();
    world->Clear();
    engine::TweenManager::Clear();
    reached.coins = Wallet::Balance() - before;
    reached.wave = GameInfo::EndlessWave().Value();
    world.reset();
    return reached;
}

ReplayVerifier::Verdict ReplayVerifier::Verify(const Replay& replay) {
    Verdict verdict;
    // A replay made in the program is checked as strictly as one read from a file.
    std::string problem;
    if (!ReplayFile::Parse(ReplayFile::ToJson(replay), problem)) {
        verdict.reason = problem;
        return verdict;
    }
    try {
        verdict.reached = PlayBack(replay);
    } catch (const engine::AssetError& e) {
        verdict.reason = std::string("cannot be played: a required asset is missing: ") + e.what();
        return verdict;
    }
    if (verdict.reached == replay.claim) {
        verdict.accepted = true;
        return verdict;
    }
    verdict.reason = "the replay claims " + Describe(replay.claim) + " but plays back to " + Describe(verdict.reached);
    return verdict;
}

std::string ReplayVerifier::Describe(const Replay::Outcome& o) {
    return o.result + " on level " + std::to_string(o.level) + ", wave " + std::to_string(o.wave) + ", " +
           std::to_string(o.coins) + " coins";
}

} // namespace brawler
